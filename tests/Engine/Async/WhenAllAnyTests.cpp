/*
 * Checks how several tasks are joined into one, either waiting for the whole set or for the first
 * to finish. Each input task hangs on its own CompletionSource, so a test picks the order of
 * completion freely and can make it differ from the order of the arguments. Results are read
 * straight after a source is settled, without stepping a frame. A LogCapture tells apart failures
 * the join has observed from those left to nobody.
 */
#include "Engine/Async/CompletionSource.h"
#include "Engine/Async/Task.h"
#include "Engine/Async/WhenAll.h"
#include "Engine/Async/WhenAny.h"
#include "Engine/Core/Runtime.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

using namespace Engine::Async;

namespace
{
Task<void> FailAfter(CompletionSource<> source, std::string message)
{
    co_await source.GetTask();
    throw std::runtime_error(message);
}

// Gives an empty string when the task holds no error, so a comparison with the expected message
// also fails if nothing was thrown.
std::string ErrorOf(Task<void>& task)
{
    try
    {
        task.GetResult();
    }
    catch (const std::exception& e)
    {
        return e.what();
    }
    return "";
}

class WhenTest : public ::testing::Test
{
protected:
    Engine::Runtime runtime;
};
} // namespace

TEST_F(WhenTest, WhenAllCompletesAfterTheLastTaskWithValuesInArgumentOrder)
{
    CompletionSource<int> a;
    CompletionSource<std::string> b;
    auto both = WhenAll(a.GetTask(), b.GetTask());
    b.TrySetResult("two");
    EXPECT_FALSE(both.IsCompleted());
    a.TrySetResult(1);
    ASSERT_TRUE(both.IsCompleted());
    EXPECT_EQ(both.GetResult(), std::make_tuple(1, std::string("two")));

    std::vector<CompletionSource<int>> sources(3);
    std::vector<Task<int>> tasks;
    for (auto& source : sources)
        tasks.push_back(source.GetTask());
    auto all = WhenAll(std::move(tasks));
    // Settled in the order 2, 0, 1, yet the values must come back by position as 10, 20, 30.
    sources[2].TrySetResult(30);
    sources[0].TrySetResult(10);
    EXPECT_FALSE(all.IsCompleted());
    sources[1].TrySetResult(20);
    EXPECT_EQ(all.GetResult(), (std::vector<int>{10, 20, 30}));

    auto none = WhenAll(std::vector<Task<void>>{});
    EXPECT_TRUE(none.IsCompleted());
}

TEST_F(WhenTest, WhenAllWaitsForEveryTaskBeforeRethrowingTheFirstFailureInArgumentOrder)
{
    TestSupport::LogCapture log;
    CompletionSource<> first;
    CompletionSource<> second;
    CompletionSource<> third;
    auto all = WhenAll(FailAfter(first, "first"), FailAfter(second, "second"), third.GetTask());
    // The second task fails before the first, so the reported error shows that argument order
    // decides and not time.
    second.TrySetResult();
    first.TrySetResult();
    EXPECT_FALSE(all.IsCompleted()) << "a task is still running";
    third.TrySetResult();
    ASSERT_TRUE(all.IsFaulted());
    EXPECT_EQ(ErrorOf(all), "first");
    EXPECT_TRUE(log.Lines().empty()) << "the second failure was seen by WhenAll, not lost";
}

TEST_F(WhenTest, WhenAnyGivesTheFirstToCompleteAndLetsTheOthersRunOn)
{
    TestSupport::LogCapture log;
    CompletionSource<> slow;
    CompletionSource<> fast;
    auto any = WhenAny(FailAfter(slow, "late failure"), fast.GetTask());
    EXPECT_FALSE(any.IsCompleted());
    fast.TrySetResult();
    ASSERT_TRUE(any.IsCompleted());
    EXPECT_EQ(any.GetResult(), 1u);

    slow.TrySetResult();
    EXPECT_TRUE(log.ContainsError("late failure")) << "a loser's error is nobody's, so it is logged";

    std::vector<CompletionSource<int>> sources(2);
    std::vector<Task<int>> tasks;
    for (auto& source : sources)
        tasks.push_back(source.GetTask());
    auto withValue = WhenAny(std::move(tasks));
    // The second source wins, giving index 1 with its value 7; the 3 that arrives later must not
    // replace it.
    sources[1].TrySetResult(7);
    sources[0].TrySetResult(3);
    EXPECT_EQ(withValue.GetResult(), std::make_pair(std::size_t{1}, 7));
}

TEST_F(WhenTest, WhenAnyRethrowsTheErrorOfTheFirstAndRejectsAnEmptyList)
{
    CompletionSource<> failing;
    CompletionSource<> never;
    auto any = WhenAny(FailAfter(failing, "first failed"), never.GetTask());
    failing.TrySetResult();
    ASSERT_TRUE(any.IsFaulted());
    EXPECT_THROW((void)any.GetResult(), std::runtime_error);

    // The call itself returns a task as usual; the rejection comes out when the result is read.
    auto empty = WhenAny(std::vector<Task<void>>{});
    EXPECT_THROW((void)empty.GetResult(), std::invalid_argument);
}
