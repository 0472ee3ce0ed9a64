/*
 * Pins down the conversions between calendar time and 32-bit Unix seconds, and the clock text made
 * from a count of seconds. The cases sit at the edges: the epoch, both ends of the 32-bit range,
 * and whole days.
 */
#include "QuorvelCommon/Common/Extensions/DateTimeExtensions.h"

#include <gtest/gtest.h>
#include <limits>

namespace
{
using namespace std::chrono;
using namespace QuorvelCommon::Common::Extensions;

TEST(DateTimeExtensions, UnixSecondsBothWays)
{
    const sys_seconds thirty = sys_days{1970y / January / 1} + 30s;
    EXPECT_EQ(ToUnixTime(thirty), 30);
    EXPECT_EQ(FromUnixTime(30), thirty);
    EXPECT_EQ(ToUnixTime(FromUnixTime(1700000000)), 1700000000);

    // Local dates count from the local epoch, unconverted.
    EXPECT_EQ(ToUnixTime(local_days{1970y / January / 2} + 5s), 86405);
}

// Fractions are dropped toward zero, so -1999 ms gives -1 where rounding down would give -2.
// 2038-01-19 03:14:07 is the last second that fits; dates beyond either end are clamped and do not
// wrap.
TEST(DateTimeExtensions, UnixSecondsTruncateTowardZeroAndSaturate)
{
    EXPECT_EQ(ToUnixTime(sys_time<milliseconds>(1999ms)), 1);
    EXPECT_EQ(ToUnixTime(sys_time<milliseconds>(-1999ms)), -1);
    EXPECT_EQ(ToUnixTime(sys_days{2038y / January / 19} + 3h + 14min + 7s),
              std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(ToUnixTime(sys_days{2100y / January / 1}), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(ToUnixTime(sys_days{1800y / January / 1}), std::numeric_limits<std::int32_t>::min());
}

// Whole days and the sign are dropped: 90000 - 86400 = 3600 gives 01:00:00, and -3725 reads like
// 3725. The int64 minimum has no positive counterpart, so it cannot simply be negated; its
// magnitude leaves 55808 s after whole days, which is 15:30:08.
TEST(DateTimeExtensions, HhMmSsKeepsTheDayPartOnly)
{
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "00:00:00"},
        {3725, "01:02:05"},
        {90000, "01:00:00"},
        {86399, "23:59:59"},
        {86400, "00:00:00"},
        {-3725, "01:02:05"},
        {std::numeric_limits<std::int64_t>::min(), "15:30:08"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(ToHhMmSs(seconds), text) << seconds;
}

} // namespace
