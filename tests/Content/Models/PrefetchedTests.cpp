#include "Content/Models/Prefetched.h"
#include "Engine/Async/WorkerPool.h"

#include <atomic>
#include <gtest/gtest.h>
#include <latch>
#include <memory>
#include <vector>

using Content::Models::Prefetched;
using Engine::Async::WorkerPool;

namespace
{
std::atomic<int> firstBuilds{0};
std::atomic<int> secondBuilds{0};

std::shared_ptr<int> First()
{
    ++firstBuilds;
    return std::make_shared<int>(1);
}

std::shared_ptr<int> Second()
{
    ++secondBuilds;
    return std::make_shared<int>(2);
}

// Returns once every job queued on the pool before it has finished: the pool's threads all meet
// in jobs queued after them.
void Drain()
{
    WorkerPool& pool = WorkerPool::Shared();
    std::latch met(pool.ThreadCount());
    std::vector<std::shared_future<void>> done;
    for (int i = 0; i < pool.ThreadCount(); ++i)
        done.push_back(pool.Run([&met] { met.arrive_and_wait(); }));
    for (auto& d : done)
        d.get();
}

struct PrefetchedTest : testing::Test
{
    void SetUp() override
    {
        Drain();
        firstBuilds = 0;
        secondBuilds = 0;
    }
};
} // namespace

TEST_F(PrefetchedTest, EachValueGoesToItsFirstTakerAndLaterTakersBuildTheirOwn)
{
    Prefetched<std::shared_ptr<int>, 2> values({&First, &Second});
    values.Start();
    values.Start(); // queued already: nothing more
    Drain();
    EXPECT_EQ(firstBuilds.load(), 1);
    EXPECT_EQ(secondBuilds.load(), 1);
    const auto handed = values.Take(1);
    EXPECT_EQ(*handed, 2);
    EXPECT_EQ(secondBuilds.load(), 1) << "handed over, not built again";
    const auto again = values.Take(1);
    EXPECT_EQ(secondBuilds.load(), 2) << "a later taker builds its own";
    EXPECT_NE(again, handed);
    EXPECT_EQ(*values.Take(0), 1);
    EXPECT_EQ(firstBuilds.load(), 1);
}

TEST_F(PrefetchedTest, ATakeBeforeItsJobStartedBuildsOnTheSpotAndTheJobThenDoesNothing)
{
    // Every worker held, so the queued jobs cannot start before the take.
    WorkerPool& pool = WorkerPool::Shared();
    std::latch holding(pool.ThreadCount());
    std::latch release(1);
    std::vector<std::shared_future<void>> held;
    for (int i = 0; i < pool.ThreadCount(); ++i)
        held.push_back(pool.Run(
            [&]
            {
                holding.count_down();
                release.wait();
            }));
    holding.wait();
    Prefetched<std::shared_ptr<int>, 1> values({&First});
    values.Start();
    EXPECT_EQ(*values.Take(0), 1);
    EXPECT_EQ(firstBuilds.load(), 1);
    release.count_down();
    for (auto& h : held)
        h.get();
    Drain();
    EXPECT_EQ(firstBuilds.load(), 1) << "the job found its value taken";
}

TEST_F(PrefetchedTest, WithoutAStartEveryTakeBuilds)
{
    Prefetched<std::shared_ptr<int>, 1> values({&First});
    EXPECT_EQ(*values.Take(0), 1);
    EXPECT_EQ(*values.Take(0), 1);
    EXPECT_EQ(firstBuilds.load(), 2);
}
