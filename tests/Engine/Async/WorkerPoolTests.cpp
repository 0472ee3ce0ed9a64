/*
 * Queues jobs on worker threads and checks, through the futures they return, where they ran, in
 * what order and how their errors come back.
 */
#include "Engine/Async/WorkerPool.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace
{
using Engine::Async::WorkerPool;

TEST(WorkerPool, RunsEveryJobOffTheCallingThreadInQueueOrder)
{
    // A single worker is what makes the order testable; with two, neighbouring jobs could overlap.
    WorkerPool pool(1);
    std::vector<int> order; // touched by the one worker only, read after every future is ready
    std::vector<std::shared_future<std::thread::id>> done;
    for (int i = 0; i < 50; ++i)
        done.push_back(pool.Run(
            [&order, i]
            {
                order.push_back(i);
                return std::this_thread::get_id();
            }));
    // Each get blocks until its job is done, so after this loop the worker has finished writing to
    // the vector.
    for (const auto& d : done)
        EXPECT_NE(d.get(), std::this_thread::get_id());
    ASSERT_EQ(order.size(), 50u);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(order[static_cast<std::size_t>(i)], i);
}

TEST(WorkerPool, AJobsExceptionReachesItsFutureAndTheWorkerGoesOn)
{
    WorkerPool pool(2);
    auto failing = pool.Run([]() -> int { throw std::runtime_error("no mesh"); });
    auto next = pool.Run([] { return std::string("built"); });
    EXPECT_THROW(failing.get(), std::runtime_error);
    EXPECT_EQ(next.get(), "built");
    EXPECT_GE(WorkerPool::Shared().ThreadCount(), 1);
    EXPECT_LE(WorkerPool::Shared().ThreadCount(), 3);
}

} // namespace
