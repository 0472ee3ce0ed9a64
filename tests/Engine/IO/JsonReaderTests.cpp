/*
 * Checks JsonReader::Parse against valid, deeply nested and malformed text. Results are compared
 * through dump, which also exposes member order, and refusals must arrive as JsonError.
 */
#include "Engine/IO/JsonError.h"
#include "Engine/IO/JsonReader.h"

#include <gtest/gtest.h>
#include <string>

namespace
{
using Engine::IO::JsonError;
using Engine::IO::JsonReader;
using namespace std::string_literals;

// Nested(3) gives "[[[]]]".
std::string Nested(std::size_t depth)
{
    return std::string(depth, '[') + std::string(depth, ']');
}

TEST(JsonReader, ReadsWhatTheStockParserReadsKeepingMemberOrder)
{
    const auto json = JsonReader::Parse(R"({"b": [1, -2, 3.5, "x", null, true], "a": {"z": {}, "y": []}})");
    EXPECT_EQ(json.dump(), R"({"b":[1,-2,3.5,"x",null,true],"a":{"z":{},"y":[]}})");
    // A repeated name keeps its first position and its last value.
    EXPECT_EQ(JsonReader::Parse(R"({"k": 1, "j": 2, "k": {"deep": [3]}})").dump(),
              R"({"k":{"deep":[3]},"j":2})");
}

TEST(JsonReader, ManyMembersKeepTheirOrder)
{
    // The names run from 0 to 99999, with a comma before all but the first.
    std::string text = "{";
    for (int i = 0; i < 100000; ++i)
        text += (i ? ",\"" : "\"") + std::to_string(i) + "\":" + std::to_string(i);
    const auto json = JsonReader::Parse(text + "}");
    ASSERT_EQ(json.size(), 100000u);
    EXPECT_EQ(json.begin().key(), "0");
    EXPECT_EQ(json.at("99999"), 99999);
}

TEST(JsonReader, NestingUpToTheLimitIsReadAndBeyondItRefused)
{
    // The outermost array holds one element, the next array, hence size 1 at any depth above one.
    EXPECT_EQ(JsonReader::Parse(Nested(JsonReader::DefaultMaxDepth)).size(), 1u);
    // The limit is inclusive: depth 3 passes with a limit of 3, depth 4 does not.
    EXPECT_EQ(JsonReader::Parse(Nested(3), 3).dump(), "[[[]]]");
    EXPECT_THROW(JsonReader::Parse(Nested(4), 3), JsonError);
    // Followed by a sibling: the shape that once overflowed the stack.
    EXPECT_THROW(JsonReader::Parse("{\"a\": " + Nested(100000) + ", \"b\": 1}"), JsonError);
    EXPECT_THROW(JsonReader::Parse(std::string(100000, '{')), JsonError);
}

TEST(JsonReader, RefusesTextThatIsNotOneJsonValue)
{
    // The s suffix keeps embedded zero bytes in the string. Without it the text before
    // "\0trailing" would be cut to a valid object.
    const std::string cases[] = {
        "",          " ",           "{",        "{\"a\": 1",   "[1,]",
        "{\"a\" 1}", "nul",         "1 2",      "{\"a\": 1}}", "{\"a\": 1}\0trailing"s,
        "\0"s,       "[\"a\0b\"]"s, "\"\xFF\"",
    };
    for (const std::string& text : cases)
        EXPECT_THROW(JsonReader::Parse(text), JsonError) << text;
}

} // namespace
