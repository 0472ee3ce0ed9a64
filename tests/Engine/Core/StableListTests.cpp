#include "Engine/Core/StableList.h"

#include <deque>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace Engine
{
namespace
{

// An item that knows its index (kept up to date through the list's Moved callback) and whose
// destruction can be watched through its token.
struct Item
{
    int value = 0;
    std::shared_ptr<int> token = std::make_shared<int>(0);
    std::size_t* index = nullptr;
};

struct Fixture
{
    std::deque<std::size_t> indices; // stays put as it grows: items point into it
    std::vector<std::weak_ptr<int>> tokens;
    StableList<Item> list{[](Item& item, std::size_t index) { *item.index = index; }};

    explicit Fixture(int count) : indices(static_cast<std::size_t>(count))
    {
        for (int i = 0; i < count; ++i)
        {
            Item item{i, std::make_shared<int>(i), &indices[static_cast<std::size_t>(i)]};
            tokens.push_back(item.token);
            indices[static_cast<std::size_t>(i)] = list.Add(std::move(item));
        }
    }

    std::vector<int> Values()
    {
        std::vector<int> values;
        list.ForEach([&](Item& item) { values.push_back(item.value); });
        return values;
    }
};

TEST(StableList, RemovingOneByOneKeepsOrderAndIndicesAndDestroysAtOnce)
{
    Fixture f(1000);
    std::vector<int> expected;
    // Removes all but every tenth, from both ends inwards, so compaction moves items many times.
    for (int i = 0; i < 1000; ++i)
    {
        const int victim = i % 2 == 0 ? i / 2 : 999 - i / 2;
        if (victim % 10 == 0)
            continue;
        f.list.RemoveAt(f.indices[static_cast<std::size_t>(victim)]);
        EXPECT_TRUE(f.tokens[static_cast<std::size_t>(victim)].expired())
            << "no pass runs: gone now " << victim;
    }
    for (int i = 0; i < 1000; i += 10)
        expected.push_back(i);
    EXPECT_EQ(f.list.Count(), expected.size());
    EXPECT_EQ(f.Values(), expected);
    // The indices still find their items after all that compaction.
    for (int i = 0; i < 1000; i += 10)
        f.list.RemoveAt(f.indices[static_cast<std::size_t>(i)]);
    EXPECT_TRUE(f.list.Empty());
    EXPECT_TRUE(f.Values().empty());
}

TEST(StableList, ManyRemovedDuringAPassAreNotVisitedAndLiveUntilItEnds)
{
    Fixture f(600);
    std::vector<int> visited;
    f.list.ForEach(
        [&](Item& item, std::size_t index)
        {
            visited.push_back(item.value);
            // Each visitor removes itself when odd, and the item two ahead when a multiple of 4.
            if (item.value % 2 == 1)
                f.list.RemoveAt(index);
            if (item.value % 4 == 0 && item.value + 2 < 600)
                f.list.RemoveAt(f.indices[static_cast<std::size_t>(item.value + 2)]);
            if (item.value % 100 == 0)
                f.list.Add(Item{1000 + item.value, std::make_shared<int>(0), &f.indices.emplace_back()});
            for (const auto& token : f.tokens)
                ASSERT_FALSE(token.expired()) << "destroyed during the pass";
        });
    std::vector<int> expectedVisits;
    std::vector<int> expectedAfter;
    for (int i = 0; i < 600; ++i)
    {
        if (i % 4 == 2)
            continue; // removed by the item two before, which came first
        expectedVisits.push_back(i);
        if (i % 4 == 0)
            expectedAfter.push_back(i);
    }
    EXPECT_EQ(visited, expectedVisits);
    for (int i = 0; i < 600; i += 100)
        expectedAfter.push_back(1000 + i);
    EXPECT_EQ(f.Values(), expectedAfter) << "added ones come next pass, in order";
    for (int i = 0; i < 600; ++i)
        EXPECT_EQ(f.tokens[static_cast<std::size_t>(i)].expired(), i % 4 != 0) << i;
}

} // namespace
} // namespace Engine
