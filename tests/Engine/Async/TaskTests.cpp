/*
 * Drives coroutine tasks by hand: a test holds a CompletionSource, starts a coroutine that awaits
 * its task, then settles the source and looks at the outcome. No frame is stepped here, so a
 * waiting coroutine has to resume inside the TrySetResult or TrySetCanceled call itself for the
 * checks that follow to hold. Small helper coroutines add to the value, fail, catch an error or
 * pass it up the chain.
 */
#include "Engine/Async/CompletionSource.h"
#include "Engine/Async/Task.h"
#include "Engine/Async/TaskCanceled.h"
#include "Engine/Core/Runtime.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine::Async;

namespace
{
Task<int> AddAfter(CompletionSource<int> source, int add, bool& reachedAwait)
{
    reachedAwait = true;
    const int value = co_await source.GetTask();
    co_return value + add;
}

// Both parameters are taken by value, so the coroutine keeps its own copies across the suspension;
// the string built from a literal at the call is gone by the time the throw runs.
Task<void> FailAfter(CompletionSource<> source, std::string message)
{
    co_await source.GetTask();
    throw std::runtime_error(message);
}

Task<std::string> CatchFrom(Task<void> inner)
{
    try
    {
        co_await std::move(inner);
    }
    catch (const std::runtime_error& e)
    {
        co_return std::string("caught ") + e.what();
    }
    co_return "nothing thrown";
}

Task<void> Outer(Task<void> inner)
{
    co_await std::move(inner);
}

class TaskTest : public ::testing::Test
{
protected:
    Engine::Runtime runtime;
};
} // namespace

TEST_F(TaskTest, RunsWhenCalledUntilItsFirstSuspensionAndResumesWithTheValue)
{
    CompletionSource<int> source;
    bool reachedAwait = false;
    auto task = AddAfter(source, 2, reachedAwait);
    EXPECT_TRUE(reachedAwait);
    EXPECT_FALSE(task.IsCompleted());
    // Asking too early throws at once instead of blocking the very thread that still has to settle
    // the source.
    EXPECT_THROW((void)task.GetResult(), std::logic_error);

    EXPECT_TRUE(source.TrySetResult(40));
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.GetResult(), 42);
}

TEST_F(TaskTest, ErrorIsRethrownAtTheAwaitAndUpTheChain)
{
    CompletionSource<> first;
    auto caught = CatchFrom(FailAfter(first, "boom"));
    first.TrySetResult();
    EXPECT_EQ(caught.GetResult(), "caught boom");

    CompletionSource<> second;
    auto outer = Outer(Outer(FailAfter(second, "deep")));
    second.TrySetResult();
    ASSERT_TRUE(outer.IsFaulted());
    try
    {
        outer.GetResult();
        FAIL() << "no error";
    }
    catch (const std::runtime_error& e)
    {
        EXPECT_STREQ(e.what(), "deep");
    }
}

TEST_F(TaskTest, AnErrorNobodyAwaitsIsLoggedOnceWhateverTheOrder)
{
    enum class Release
    {
        ForgetBeforeFailing,
        ForgetAfterFailing,
        DropBeforeFailing,
        DropAfterFailing,
    };
    for (Release release : {Release::ForgetBeforeFailing, Release::ForgetAfterFailing,
                            Release::DropBeforeFailing, Release::DropAfterFailing})
    {
        TestSupport::LogCapture log;
        // Lives outside the inner block, so in the drop cases the source can still fail the
        // coroutine after its task handle has gone.
        CompletionSource<> source;
        {
            auto task = FailAfter(source, "lost error");
            if (release == Release::ForgetBeforeFailing)
                std::move(task).Forget();
            if (release == Release::ForgetAfterFailing || release == Release::DropAfterFailing)
                source.TrySetResult();
            if (release == Release::ForgetAfterFailing)
                std::move(task).Forget();
        }
        // In the two After cases the source is already settled and this call changes nothing. In
        // the two Before cases it is what makes the coroutine fail, with its handle already
        // forgotten or destroyed.
        source.TrySetResult();
        ASSERT_EQ(log.Lines().size(), 1u) << static_cast<int>(release);
        EXPECT_TRUE(log.ContainsError("lost error"));
    }
}

TEST_F(TaskTest, ObservedErrorsAndCancellationsAreNotLogged)
{
    TestSupport::LogCapture log;
    CompletionSource<> failing;
    auto awaited = CatchFrom(FailAfter(failing, "handled"));
    failing.TrySetResult();
    EXPECT_EQ(awaited.GetResult(), "caught handled");

    CompletionSource<> canceled;
    auto task = Outer(canceled.GetTask());
    std::move(task).Forget();
    canceled.TrySetCanceled();
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(TaskTest, CompletionSourceResumesEveryAwaiterOnceWithTheFirstOutcome)
{
    CompletionSource<int> source;
    bool a = false;
    bool b = false;
    auto first = AddAfter(source, 1, a);
    auto second = AddAfter(source, 2, b);
    // One settling wakes both waiters: 10 + 1 gives 11 and 10 + 2 gives 12. The later 20 and the
    // cancel return false and leave those values alone.
    EXPECT_TRUE(source.TrySetResult(10));
    EXPECT_FALSE(source.TrySetResult(20));
    EXPECT_FALSE(source.TrySetCanceled());
    EXPECT_EQ(first.GetResult(), 11);
    EXPECT_EQ(second.GetResult(), 12);

    // A task taken after completion is already complete.
    auto late = source.GetTask();
    ASSERT_TRUE(late.IsCompleted());
    EXPECT_EQ(late.GetResult(), 10);

    CompletionSource<int> canceled;
    bool c = false;
    auto waiting = AddAfter(canceled, 0, c);
    canceled.TrySetCanceled();
    EXPECT_TRUE(waiting.IsCanceled());
    EXPECT_THROW((void)waiting.GetResult(), TaskCanceled);
}
