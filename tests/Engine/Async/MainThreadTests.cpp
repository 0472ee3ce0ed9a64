/*
 * Checks the queue that brings callbacks from worker threads to the main thread. Workers post at
 * any time, and a step of the Runtime runs what is queued, which can also resume a task waiting
 * for a worker's result. Posting is accepted only while a Runtime exists, and callbacks still
 * queued when it is destroyed are dropped without being run.
 */
#include "Engine/Async/CompletionSource.h"
#include "Engine/Async/MainThread.h"
#include "Engine/Async/Task.h"
#include "Engine/Core/Runtime.h"
#include "Support/LogCapture.h"

#include <atomic>
#include <gtest/gtest.h>
#include <stdexcept>
#include <thread>
#include <vector>

using namespace Engine::Async;

namespace
{
Task<int> AwaitWorkerResult(CompletionSource<int> source)
{
    co_return co_await source.GetTask() * 2;
}
} // namespace

TEST(MainThread, PostsFromSeveralWorkersAllRunOnTheMainThreadInPerThreadOrder)
{
    Engine::Runtime runtime;
    constexpr int Workers = 4;
    constexpr int PostsEach = 500;
    const auto mainId = std::this_thread::get_id();
    std::vector<std::vector<int>> seen(Workers);
    // A plain int, like the vectors above, because only callbacks on the main thread should touch
    // it. The refusal count is atomic since the workers themselves raise it.
    int offMainThread = 0;
    std::atomic<int> refused{0};

    std::vector<std::thread> threads;
    for (int w = 0; w < Workers; ++w)
        threads.emplace_back(
            [&, w]
            {
                for (int i = 0; i < PostsEach; ++i)
                    if (!MainThread::Post(
                            [&, w, i]
                            {
                                if (std::this_thread::get_id() != mainId)
                                    ++offMainThread;
                                seen[w].push_back(i);
                            }))
                        ++refused;
            });
    // Frames run while the workers post.
    for (int frame = 0; frame < 5; ++frame)
        runtime.Step(0.016f);
    for (auto& thread : threads)
        thread.join();
    // After the joins no more posts can arrive, so this step runs whatever the earlier frames left
    // behind.
    runtime.Step(0.016f);

    EXPECT_EQ(refused.load(), 0);
    EXPECT_EQ(offMainThread, 0);
    for (int w = 0; w < Workers; ++w)
    {
        ASSERT_EQ(seen[w].size(), static_cast<std::size_t>(PostsEach)) << w;
        // Order is checked within one worker only; posts of different workers may interleave
        // freely.
        for (int i = 0; i < PostsEach; ++i)
            ASSERT_EQ(seen[w][i], i) << w;
    }
}

TEST(MainThread, AWorkerResultResumesATaskOnTheMainThreadInTheNextFrame)
{
    Engine::Runtime runtime;
    CompletionSource<int> result;
    auto task = AwaitWorkerResult(result);
    // The copies of the source refer to one shared result, so setting it in the callback completes
    // the task made above.
    std::thread worker([result] { MainThread::Post([result]() mutable { result.TrySetResult(21); }); });
    worker.join();
    EXPECT_FALSE(task.IsCompleted()) << "nothing runs before the main thread drains the queue";
    runtime.Step(0.016f);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.GetResult(), 42);
}

TEST(MainThread, AFailingCallbackIsLoggedAndTheRestStillRun)
{
    Engine::Runtime runtime;
    TestSupport::LogCapture log;
    int ran = 0;
    // Queued ahead of the counting callback, so a count of 1 shows that the queue went on after
    // the exception.
    MainThread::Post([] { throw std::runtime_error("worker result was bad"); });
    MainThread::Post([&ran] { ++ran; });
    runtime.Step(0.016f);
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(log.ContainsError("worker result was bad"));
}

TEST(MainThread, PostingWithoutARuntimeIsRefusedAndPendingCallbacksDieWithIt)
{
    EXPECT_FALSE(MainThread::Post([] {}));
    auto counter = std::make_shared<int>(0);
    {
        Engine::Runtime runtime;
        MainThread::Post([counter] { ++*counter; });
    }
    EXPECT_EQ(*counter, 0);
    EXPECT_EQ(counter.use_count(), 1) << "the dropped callback released its captures";
}
