/*
 * Checks the text form of saved records in both directions. The writer tests feed single doubles
 * and strings to RecordTextWriter and compare the appended text. The record tests go through
 * SampleRecord: SerializeData turns its members into text, and PopulateFrom applies text onto an
 * object that already holds values, so the state before the call matters as much as the input.
 * Text that breaks the format must end in a RecordFormatError.
 */
#include "QuorvelCommon/SaveSystem/RecordFormatError.h"
#include "QuorvelCommon/SaveSystem/RecordTextWriter.h"
#include "QuorvelCommon/SaveSystem/SampleRecord.h"

#include <bit>
#include <cmath>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace
{
using QuorvelCommon::SaveSystem::RecordFormatError;
using QuorvelCommon::SaveSystem::RecordTextWriter;
using QuorvelCommonTests::SampleProgress;
using QuorvelCommonTests::SampleRecord;
using testing::HasSubstr;

struct DoubleCase
{
    double value;
    const char* text;
};

TEST(RecordTextWriter, DoublesAreShortestAndAlwaysHaveADecimalPoint)
{
    // The table brackets the switch to exponent form. 1e14 is still written out in full while 1e15
    // becomes 1E+15, and 0.0001 stays plain while 1e-5 becomes 1E-05. An exponent carries a sign
    // and at least two digits; a whole number gets .0 in plain form but not in exponent form.
    const DoubleCase cases[] = {
        {100, "100.0"},
        {0, "0.0"},
        {-0.0, "-0.0"},
        {-3, "-3.0"},
        {0.1, "0.1"},
        {2.5, "2.5"},
        {100000, "100000.0"},
        {0.0001, "0.0001"},
        {0.00012345, "0.00012345"},
        {1e-5, "1E-05"},
        {1.5e-7, "1.5E-07"},
        {123456789012.0, "123456789012.0"},
        {123456789012345.67, "123456789012345.67"},
        {1e14, "100000000000000.0"},
        {1e15, "1E+15"},
        {-2.5e20, "-2.5E+20"},
        {std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
        {std::numeric_limits<double>::denorm_min(), "5E-324"},
        {std::numeric_limits<double>::quiet_NaN(), "\"NaN\""},
        {std::numeric_limits<double>::infinity(), "\"Infinity\""},
        {-std::numeric_limits<double>::infinity(), "\"-Infinity\""},
    };
    for (const auto& c : cases)
    {
        // AppendDouble adds to the end of the string it is given, so each case starts with an
        // empty one.
        std::string text;
        RecordTextWriter::AppendDouble(text, c.value);
        EXPECT_EQ(text, c.text) << c.text;
    }
}

TEST(RecordTextWriter, StringsAreEscapedAndAlwaysValidUtf8)
{
    // Control characters without a short escape become four-digit lowercase hex escapes, and a
    // forward slash stays as it is. In the malformed inputs here each bad byte yields its own
    // U+FFFD, the bytes EF BF BD: the truncated E2 82 gives two and the surrogate ED A0 80 gives
    // three. The explicit length 5 keeps the text after the embedded NUL, where construction from
    // a plain literal would stop.
    const std::pair<std::string, std::string> cases[] = {
        {"plain", "\"plain\""},
        {"q\"b\\s/", "\"q\\\"b\\\\s/\""},
        {"\n\r\t\b\f", "\"\\n\\r\\t\\b\\f\""},
        {std::string("\x01\x1f", 2), "\"\\u0001\\u001f\""},
        {std::string("nul\0x", 5), "\"nul\\u0000x\""},
        {"Zo\xC3\xAB \xE2\x82\xAC \xF0\x9F\x91\x9E", "\"Zo\xC3\xAB \xE2\x82\xAC \xF0\x9F\x91\x9E\""},
        // Stray continuation byte, truncated sequence, overlong form, surrogate.
        {"a\x80z", "\"a\xEF\xBF\xBDz\""},
        {"a\xE2\x82", "\"a\xEF\xBF\xBD\xEF\xBF\xBD\""},
        {"\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
        {"\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
    };
    for (const auto& [input, expected] : cases)
    {
        std::string text;
        RecordTextWriter::AppendQuoted(text, input);
        EXPECT_EQ(text, expected);
    }
}

TEST(RecordFormat, EveryMemberKindIsWrittenInDeclarationOrder)
{
    SampleRecord record;
    record.InitDefaultData();
    record.stamp = 5000000000;
    record.flag = true;
    // Key -2 goes in after the default key 1 and is expected after it, so entries follow insertion
    // order, not numeric order.
    record.progress.Set(-2, SampleProgress{3, true});

    EXPECT_EQ(record.SerializeData(), R"({
  "$type": "QuorvelCommonTests.SampleRecord, QuorvelCommonTests",
  "text": "default",
  "count": 5,
  "stamp": 5000000000,
  "flag": true,
  "ratio": 0.5,
  "progress": {
    "$type": "QuorvelCommon.Common.Types.SerializableDictionary<Int32, QuorvelCommonTests.SampleProgress>, QuorvelCommon",
    "1": {
      "$type": "QuorvelCommonTests.SampleProgress, QuorvelCommonTests",
      "Value": 10,
      "Done": false
    },
    "-2": {
      "$type": "QuorvelCommonTests.SampleProgress, QuorvelCommonTests",
      "Value": 3,
      "Done": true
    }
  },
  "IsFlagged": true
})");
}

TEST(RecordFormat, ReadingAppliesWhatTheFileHoldsOntoTheObject)
{
    SampleRecord record;
    record.InitDefaultData();
    record.progress.Set(2, SampleProgress{20, true});

    record.PopulateFrom(R"({
      "$type": "Anything, Ignored",
      "count": 7,
      "unknown": {"deep": [1, 2, 3]},
      "progress": {
        "$type": "ignored for dictionaries",
        "1": {"$type": "QuorvelCommonTests.SampleProgress, QuorvelCommonTests", "Value": 11},
        "3": {"Done": true}
      },
      "IsFlagged": true
    })");

    EXPECT_EQ(record.text, "default"); // missing member keeps its value
    EXPECT_EQ(record.count, 7);
    EXPECT_FALSE(record.flag); // write-only members are never read back
    // Keys 1 and 2 were there before; the text replaces 1 and adds 3, and 2 survives.
    ASSERT_EQ(record.progress.Count(), 3u);
    // A nested object is created anew: members it lacks get the type's defaults, not the old values.
    EXPECT_EQ(record.progress.At(1), (SampleProgress{11, false}));
    EXPECT_EQ(record.progress.At(2), (SampleProgress{20, true})); // only the defaults held it
    EXPECT_EQ(record.progress.At(3), (SampleProgress{0, true}));
}

TEST(RecordFormat, ARepeatedNameKeepsItsFirstPositionAndItsLastValue)
{
    SampleRecord record;
    record.InitDefaultData();
    record.PopulateFrom(R"({
      "count": 1,
      "text": "first",
      "count": 2,
      "progress": {"5": {"Value": 1}, "6": {"Value": 6}, "5": {"Value": 2, "Value": 3}},
      "text": "last"
    })");

    EXPECT_EQ(record.count, 2);
    EXPECT_EQ(record.text, "last");
    // Key 1 comes from the defaults. Key 5 appears before and after 6 but keeps its earlier place,
    // and its later object wins; inside that object Value goes from 2 to 3.
    EXPECT_EQ(record.progress.Keys(), (std::vector<std::int32_t>{1, 5, 6}));
    EXPECT_EQ(record.progress.At(5).Value, 3);
}

TEST(RecordFormat, NestingBeyondTheLimitIsRejectedWithoutRecursion)
{
    // A depth of 2 gives {"junk": [[]], "count": 4}. Since junk is no member of the record, the
    // nesting sits in a value that is skipped, and count shows that reading went on after it.
    const auto nested = [](std::size_t depth)
    { return "{\"junk\": " + std::string(depth, '[') + std::string(depth, ']') + ", \"count\": 4}"; };
    SampleRecord record;
    record.InitDefaultData();
    record.PopulateFrom(nested(100));
    EXPECT_EQ(record.count, 4);
    // A deep value followed by another member once overflowed the stack while the members grew.
    try
    {
        record.PopulateFrom(nested(100000));
        ADD_FAILURE() << "a file nested 100000 levels deep was accepted";
    }
    catch (const RecordFormatError& error)
    {
        EXPECT_THAT(error.what(), HasSubstr("nested deeper than"));
    }
}

TEST(RecordFormat, ANulByteAnywhereRejectsTheFile)
{
    using namespace std::string_literals;
    // The s suffix keeps the bytes after the NUL in the string. The first text has a complete
    // object before the NUL, so a reader that stopped there would accept it; the second has the
    // NUL between a number and the next comma.
    for (const std::string& text : {"{\"count\": 1}\0garbage"s, "{\"count\": 1\0, \"text\": \"x\"}"s})
    {
        SampleRecord record;
        EXPECT_THROW(record.PopulateFrom(text), RecordFormatError);
    }
}

TEST(RecordFormat, DoublesInTheOlderExponentFormStillRead)
{
    SampleRecord record;
    record.PopulateFrom(R"({"ratio": 1.0e+05})");
    EXPECT_EQ(record.ratio, 100000.0);
    record.PopulateFrom(R"({"ratio": 1.5e-07})");
    EXPECT_EQ(record.ratio, 1.5e-7);
}

TEST(RecordFormat, ScalarsRoundTripExactly)
{
    const double values[] = {0.1,
                             -0.0,
                             1e300,
                             5e-324,
                             std::numeric_limits<double>::max(),
                             1e20,
                             3.0,
                             std::numeric_limits<double>::infinity()};
    for (const double value : values)
    {
        SampleRecord written;
        written.InitDefaultData();
        written.ratio = value;
        written.stamp = std::numeric_limits<std::int64_t>::min();
        written.count = std::numeric_limits<std::int32_t>::max();
        written.text = "line\nbreak \"quoted\" \xE2\x82\xAC";

        SampleRecord read;
        read.PopulateFrom(written.SerializeData());

        // Comparing bits tells -0.0 from 0.0, which == treats as equal.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(read.ratio), std::bit_cast<std::uint64_t>(value)) << value;
        EXPECT_EQ(read.stamp, written.stamp);
        EXPECT_EQ(read.count, written.count);
        EXPECT_EQ(read.text, written.text);
    }

    // NaN is tested apart from the rest because it only has to come back as some NaN, not with an
    // exact bit pattern.
    SampleRecord nan;
    nan.ratio = std::numeric_limits<double>::quiet_NaN();
    SampleRecord read;
    read.PopulateFrom(nan.SerializeData());
    EXPECT_TRUE(std::isnan(read.ratio));
}

TEST(RecordFormat, TextsOfTheWrongShapeAreRejected)
{
    // Besides broken syntax, the list covers values of the wrong type or range. 3000000000 is
    // above the 32-bit maximum 2147483647, 9223372036854775808 is one above the 64-bit maximum,
    // and 1e999 is too large for a double. A dictionary key must be a number to its end, so 1x
    // fails. A nested $type has to match, unlike the top-level one, which may hold any name.
    const char* cases[] = {
        "",
        "   ",
        "not json",
        "{\"count\": 1",
        "[]",
        "42",
        "{\"count\": \"7\"}",
        "{\"count\": 1.5}",
        "{\"count\": 3000000000}",
        "{\"count\": -3000000000}",
        "{\"stamp\": 9223372036854775808}",
        "{\"stamp\": 1e30}",
        "{\"ratio\": 1e999}",
        "{\"flag\": 1}",
        "{\"text\": null}",
        "{\"text\": \"a\xFFz\"}",
        "{\"ratio\": \"fast\"}",
        "{\"progress\": []}",
        "{\"progress\": {\"x\": {}}}",
        "{\"progress\": {\"1x\": {}}}",
        "{\"progress\": {\"99999999999\": {}}}",
        "{\"progress\": {\"1\": 5}}",
        "{\"progress\": {\"1\": {\"$type\": \"Other.Type, Other\"}}}",
        "{\"progress\": {\"1\": {\"Value\": true}}}",
    };
    for (const char* text : cases)
    {
        // A new record per case keeps members set before an earlier failure from reaching the next
        // one.
        SampleRecord record;
        EXPECT_THROW(record.PopulateFrom(text), RecordFormatError) << text;
    }
}

} // namespace
