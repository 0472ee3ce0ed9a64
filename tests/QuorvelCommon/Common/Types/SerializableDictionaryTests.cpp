/*
 * Pins down a dictionary that enumerates by slot and converts itself to and from a pair of key and
 * value arrays for storage. Order is part of its contract: new keys are appended unless a removal
 * has freed a slot, and the stored arrays follow the same order. Storing goes through
 * OnBeforeSerialize, which fills the arrays, and OnAfterDeserialize, which rebuilds the entries
 * from them and drops them. The parameterised cases cover order; the other tests cover lookups,
 * copying and storage.
 */
#include "QuorvelCommon/Common/Types/SerializableDictionary.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
using QuorvelCommon::Common::Types::SerializableDictionary;
using Strings = SerializableDictionary<std::string, std::string>;

// Reads the keys through the iterators, so that the enumeration order can be compared separately
// from what Keys() returns.
std::vector<std::string> KeysOf(const Strings& dictionary)
{
    std::vector<std::string> keys;
    for (const auto& [key, value] : dictionary)
        keys.push_back(key);
    return keys;
}

struct OrderCase
{
    const char* name;
    std::function<void(Strings&)> steps;
    std::vector<std::string> expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name; without it a
// failing case would be shown as raw bytes.
void PrintTo(const OrderCase& c, std::ostream* out)
{
    *out << c.name;
}

class EnumerationOrder : public testing::TestWithParam<OrderCase>
{
};

// Iteration, Keys() and Count() must agree after the steps, so a freed slot may neither show up as
// an entry nor be counted.
TEST_P(EnumerationOrder, FollowsInsertionAndReusesFreedSlots)
{
    Strings dictionary;
    GetParam().steps(dictionary);
    EXPECT_EQ(KeysOf(dictionary), GetParam().expected);
    EXPECT_EQ(dictionary.Keys(), GetParam().expected);
    EXPECT_EQ(dictionary.Count(), GetParam().expected.size());
}

INSTANTIATE_TEST_SUITE_P(Cases, EnumerationOrder,
                         testing::Values(OrderCase{"InsertionOrder",
                                                   [](Strings& d)
                                                   {
                                                       d.Add("c", "1");
                                                       d.Add("a", "2");
                                                       d.Add("b", "3");
                                                   },
                                                   {"c", "a", "b"}},
                                         OrderCase{"KeyAddedAfterRemovalTakesFreedPosition",
                                                   [](Strings& d)
                                                   {
                                                       d.Add("a", "1");
                                                       d.Add("b", "2");
                                                       d.Add("c", "3");
                                                       // Frees the middle slot, which d then takes, so d
                                                       // enumerates between a and c although it was added
                                                       // last.
                                                       d.Remove("b");
                                                       d.Add("d", "4");
                                                   },
                                                   {"a", "d", "c"}},
                                         OrderCase{"MostRecentlyFreedPositionIsReusedFirst",
                                                   [](Strings& d)
                                                   {
                                                       d.Add("a", "1");
                                                       d.Add("b", "2");
                                                       d.Add("c", "3");
                                                       // Freed slots are reused last in, first out. Slot 0
                                                       // (a) is freed first and slot 2 (c) second, so x
                                                       // takes 2, y takes 0 and z, with none left, is
                                                       // appended at 3: y, b, x, z.
                                                       d.Remove("a");
                                                       d.Remove("c");
                                                       d.Set("x", "4");
                                                       d.Set("y", "5");
                                                       d.Set("z", "6");
                                                   },
                                                   {"y", "b", "x", "z"}},
                                         OrderCase{"ReplacingAValueKeepsItsPosition",
                                                   [](Strings& d)
                                                   {
                                                       d.Add("a", "1");
                                                       d.Add("b", "2");
                                                       // Set on an existing key overwrites in place; it
                                                       // neither moves the entry nor uses a new slot.
                                                       d.Set("a", "3");
                                                   },
                                                   {"a", "b"}},
                                         OrderCase{"ClearForgetsFreedPositions",
                                                   [](Strings& d)
                                                   {
                                                       d.Add("a", "1");
                                                       d.Add("b", "2");
                                                       d.Remove("a");
                                                       // Clear must also forget the slot that a left free,
                                                       // so x and y are laid out from the start in the
                                                       // order they are added.
                                                       d.Clear();
                                                       d.Add("x", "1");
                                                       d.Add("y", "2");
                                                   },
                                                   {"x", "y"}}));

// A failed TryGetValue overwrites the output with an empty value, so the caller's "stale" does not
// survive. Both forms of Add throw on a duplicate and leave the first value in place, while
// removing an unknown key just returns false.
TEST(SerializableDictionary, MissingKeysAndDuplicates)
{
    Strings dictionary;
    dictionary.Add("a", "1");

    EXPECT_THROW(dictionary.At("missing"), std::out_of_range);
    std::string value = "stale";
    EXPECT_FALSE(dictionary.TryGetValue("missing", value));
    EXPECT_EQ(value, "");
    EXPECT_TRUE(dictionary.TryGetValue("a", value));
    EXPECT_EQ(value, "1");

    EXPECT_THROW(dictionary.Add("a", "2"), std::invalid_argument);
    EXPECT_THROW(dictionary.Add(Strings::Pair("a", "2")), std::invalid_argument);
    EXPECT_EQ(dictionary.At("a"), "1");
    EXPECT_FALSE(dictionary.Remove("missing"));
}

// The pair forms of Contains and Remove need key and value to match. A pair with the right key and
// another value removes nothing.
TEST(SerializableDictionary, PairOperationsCompareTheValue)
{
    Strings dictionary;
    dictionary.Add("a", "1");

    EXPECT_TRUE(dictionary.Contains({"a", "1"}));
    EXPECT_FALSE(dictionary.Contains({"a", "2"}));
    EXPECT_FALSE(dictionary.Remove(Strings::Pair("a", "2")));
    EXPECT_TRUE(dictionary.ContainsKey("a"));
    EXPECT_TRUE(dictionary.Remove(Strings::Pair("a", "1")));
    EXPECT_EQ(dictionary.Count(), 0u);
}

// Earlier content is dropped first. Unlike Add, a repeated key does not throw: the second b
// overwrites the value but keeps the position of the first, giving b, a with b = "3".
TEST(SerializableDictionary, CopyFromReplacesContentAndLaterKeysWin)
{
    Strings dictionary;
    dictionary.Add("old", "1");
    const std::vector<std::pair<std::string, std::string>> source{{"b", "1"}, {"a", "2"}, {"b", "3"}};

    dictionary.CopyFrom(source);

    EXPECT_EQ(KeysOf(dictionary), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(dictionary.At("b"), "3");
}

// Two entries copied from index 1 fill positions 1 and 2 of an array of three. From index 2 only
// one place is left, which is an invalid argument; index 4 lies past the end and is out of range.
TEST(SerializableDictionary, CopyToChecksRoomAndKeepsOrder)
{
    Strings dictionary;
    dictionary.Add("a", "1");
    dictionary.Add("b", "2");

    std::vector<Strings::Pair> array(3);
    dictionary.CopyTo(array, 1);
    EXPECT_EQ(array[1], Strings::Pair("a", "1"));
    EXPECT_EQ(array[2], Strings::Pair("b", "2"));

    EXPECT_THROW(dictionary.CopyTo(array, 2), std::invalid_argument);
    EXPECT_THROW(dictionary.CopyTo(array, 4), std::out_of_range);
}

// The arrays follow slot order, so d, which took the slot of b, is stored between a and c. Loading
// keeps that order and then resets both arrays, so they exist only between the two calls.
TEST(SerializableDictionaryStorage, StoreThenLoadKeepsEntriesAndDropsArrays)
{
    Strings dictionary;
    dictionary.Add("a", "1");
    dictionary.Add("b", "2");
    dictionary.Add("c", "3");
    dictionary.Remove("b");
    dictionary.Add("d", "4");

    dictionary.OnBeforeSerialize();
    ASSERT_TRUE(dictionary.StoredKeys().has_value());
    EXPECT_EQ(*dictionary.StoredKeys(), (std::vector<std::string>{"a", "d", "c"}));
    EXPECT_EQ(*dictionary.StoredValues(), (std::vector<std::string>{"1", "4", "3"}));

    dictionary.OnAfterDeserialize();
    EXPECT_EQ(KeysOf(dictionary), (std::vector<std::string>{"a", "d", "c"}));
    EXPECT_EQ(dictionary.At("d"), "4");
    EXPECT_FALSE(dictionary.StoredKeys().has_value());
    EXPECT_FALSE(dictionary.StoredValues().has_value());
}

// Three keys against two values, or keys with no values at all, cannot be paired up, so loading
// does nothing: the current entries stay and the arrays are not dropped.
TEST(SerializableDictionaryStorage, ArraysOfUnequalLengthOrMissingLeaveEverythingAlone)
{
    Strings dictionary;
    dictionary.Add("kept", "1");

    // The accessors return the optional arrays by reference, so the test can fill them directly,
    // as if they had been read from storage.
    dictionary.StoredKeys() = std::vector<std::string>{"a", "b", "c"};
    dictionary.StoredValues() = std::vector<std::string>{"1", "2"};
    dictionary.OnAfterDeserialize();
    EXPECT_EQ(KeysOf(dictionary), (std::vector<std::string>{"kept"}));
    EXPECT_EQ(dictionary.StoredKeys()->size(), 3u);
    EXPECT_EQ(dictionary.StoredValues()->size(), 2u);

    dictionary.StoredValues().reset();
    dictionary.OnAfterDeserialize();
    EXPECT_EQ(KeysOf(dictionary), (std::vector<std::string>{"kept"}));
    EXPECT_TRUE(dictionary.StoredKeys().has_value());
}

// Loading replaces the entry that was there before. For keys a, b, a the third position overwrites
// the value of the first, so a keeps its place in front and ends with "3".
TEST(SerializableDictionaryStorage, RepeatedKeyKeepsTheValueOfItsLastPosition)
{
    Strings dictionary;
    dictionary.Add("previous", "0");
    dictionary.StoredKeys() = std::vector<std::string>{"a", "b", "a"};
    dictionary.StoredValues() = std::vector<std::string>{"1", "2", "3"};

    dictionary.OnAfterDeserialize();

    EXPECT_EQ(KeysOf(dictionary), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(dictionary.At("a"), "3");
}

// Wraps a vector in a struct with a data member, so that the stored value array holds wrappers
// while the dictionary itself works with plain vectors.
struct IntArrayStorage : SerializableDictionary<>::Storage<std::vector<int>>
{
};

// Clear empties the entries but leaves the stored arrays alone, so whatever comes back must have
// been unwrapped from them. Keys 7 and 3 keep insertion order, not sorted order, and the empty
// vector is stored like any other value.
TEST(SerializableDictionaryStorage, WrappedValuesRoundTrip)
{
    SerializableDictionary<int, std::vector<int>, IntArrayStorage> dictionary;
    dictionary.Add(7, {1, 2});
    dictionary.Add(3, {});

    dictionary.OnBeforeSerialize();
    ASSERT_EQ(dictionary.StoredValues()->size(), 2u);
    EXPECT_EQ((*dictionary.StoredValues())[0].data, (std::vector<int>{1, 2}));
    dictionary.Clear();
    dictionary.OnAfterDeserialize();

    EXPECT_EQ(dictionary.Keys(), (std::vector<int>{7, 3}));
    EXPECT_EQ(dictionary.At(7), (std::vector<int>{1, 2}));
}

} // namespace
