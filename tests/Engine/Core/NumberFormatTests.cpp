#include "Engine/Core/NumberFormat.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace
{

using Engine::NumberFormat;

TEST(NumberFormatTests, RoundsMidpointsAwayFromZero)
{
    struct Case
    {
        double value;
        int decimals;
        const char* text;
    };
    const Case cases[] = {
        {0.25, 1, "0.3"},      {2.25, 1, "2.3"},
        {-2.25, 1, "-2.3"},    {2.5, 0, "3"},
        {-2.5, 0, "-3"},       {0.5, 0, "1"},
        {1.24, 1, "1.2"},      {9.96, 1, "10.0"},
        {999.5, 0, "1000"},    {2.0, 1, "2.0"},
        {0.0, 1, "0.0"},       {0.0, 0, "0"},
        {-0.04, 1, "0.0"},     {-0.4, 0, "0"},
        {0.004, 1, "0.0"},     {1234567.0, 0, "1234567"},
        {0.125, 2, "0.13"},    {1e20, 0, "100000000000000000000"},
        {12.345, 3, "12.345"}, {-0.0, 1, "0.0"},
        {7.0, -1, "7"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberFormat::Fixed(c.value, c.decimals), c.text) << c.value << " to " << c.decimals;
}

TEST(NumberFormatTests, ValuesAreCutToTheirTypesDigitsBeforeRounding)
{
    // 0.15 and 1.05 lie just below their midpoints in binary; cut to 15 (double) or 7 (float) digits
    // they are midpoints again and round up, as the format's users read them.
    EXPECT_EQ(NumberFormat::Fixed(0.15, 1), "0.2");
    EXPECT_EQ(NumberFormat::Fixed(1.05f, 1), "1.1");
    EXPECT_EQ(NumberFormat::Fixed(2.45f, 1), "2.5");
    EXPECT_EQ(NumberFormat::Fixed(0.25f, 1), "0.3");
    // Beyond 7 digits a float has nothing left to say.
    EXPECT_EQ(NumberFormat::Fixed(16777217.0f, 0), "16777220");
}

TEST(NumberFormatTests, NonFiniteValuesAreNamed)
{
    EXPECT_EQ(NumberFormat::Fixed(std::numeric_limits<double>::quiet_NaN(), 1), "NaN");
    EXPECT_EQ(NumberFormat::Fixed(std::numeric_limits<float>::infinity(), 1), "Infinity");
    EXPECT_EQ(NumberFormat::Fixed(-std::numeric_limits<double>::infinity(), 0), "-Infinity");
}

} // namespace
