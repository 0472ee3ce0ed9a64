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

// Like a model: a part that is never changed (shared by copies) and one a caller may change.
struct Value
{
    std::shared_ptr<const int> shared;
    std::shared_ptr<int> own;

    Value Copy() const { return {shared, std::make_shared<int>(*own)}; }
};

Value First()
{
    ++firstBuilds;
    return {std::make_shared<const int>(1), std::make_shared<int>(1)};
}

Value Second()
{
    ++secondBuilds;
    return {std::make_shared<const int>(2), std::make_shared<int>(2)};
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

TEST_F(PrefetchedTest, EachValueIsBuiltOnceAndLaterTakersGetACopyOfIt)
{
    Prefetched<Value, 2> values({&First, &Second});
    values.Start();
    values.Start(); // queued already: nothing more
    Drain();
    EXPECT_EQ(firstBuilds.load(), 1);
    EXPECT_EQ(secondBuilds.load(), 1);
    const Value handed = values.Take(1);
    EXPECT_EQ(*handed.shared, 2);
    *handed.own = 20; // the first taker changes what is its own
    const Value again = values.Take(1);
    EXPECT_EQ(secondBuilds.load(), 1) << "copied, not built again";
    EXPECT_EQ(again.shared, handed.shared);
    EXPECT_NE(again.own, handed.own);
    EXPECT_EQ(*again.own, 2) << "a copy of the value as built, not as the first taker left it";
    EXPECT_EQ(*values.Take(0).shared, 1);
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
    Prefetched<Value, 1> values({&First});
    values.Start();
    EXPECT_EQ(*values.Take(0).shared, 1);
    EXPECT_EQ(firstBuilds.load(), 1);
    release.count_down();
    for (auto& h : held)
        h.get();
    Drain();
    EXPECT_EQ(firstBuilds.load(), 1) << "the job found its value taken";
}

TEST_F(PrefetchedTest, WithoutAStartTheFirstTakeBuilds)
{
    Prefetched<Value, 1> values({&First});
    const Value first = values.Take(0);
    const Value second = values.Take(0);
    EXPECT_EQ(firstBuilds.load(), 1);
    EXPECT_EQ(first.shared, second.shared);
    EXPECT_NE(first.own, second.own);
}
