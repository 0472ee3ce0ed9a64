#include "Content/Models/Prefetched.h"

#include <atomic>
#include <gtest/gtest.h>
#include <memory>

using Content::Models::Prefetched;

namespace
{
std::atomic<int> built{0};

// Each value says which build it came from, so a test can tell a handed-over one from a new one.
std::shared_ptr<int> Count()
{
    return std::make_shared<int>(++built);
}

std::shared_ptr<int> Negative()
{
    return std::make_shared<int>(-(++built));
}
} // namespace

TEST(Prefetched, EachValueGoesToItsFirstTakerAndLaterTakersBuildTheirOwn)
{
    built = 0;
    Prefetched<std::shared_ptr<int>, 2> values({&Count, &Negative});
    values.Start();
    values.Start(); // a second start while the first is pending builds nothing more
    const auto first = values.Take(1);
    EXPECT_EQ(built.load(), 2) << "both built ahead, on one worker";
    EXPECT_EQ(*first, -2);
    const auto other = values.Take(0);
    EXPECT_EQ(*other, 1) << "the other value was handed over, not built again";
    const auto again = values.Take(1);
    EXPECT_EQ(*again, -3) << "a later taker builds its own";
    EXPECT_NE(again, first);
}

TEST(Prefetched, WithoutAStartEveryTakeBuilds)
{
    built = 0;
    Prefetched<std::shared_ptr<int>, 1> values({&Count});
    EXPECT_EQ(*values.Take(0), 1);
    EXPECT_EQ(*values.Take(0), 2);
}
