/*
 * Converts between Unix seconds and chrono time points, and formats a span of seconds as clock
 * text. The 32-bit direction clamps at the type's limits, while the way back takes 64 bits.
 */
#include "QuorvelCommon/Common/Extensions/DateTimeExtensions.h"

#include <cstdio>

namespace QuorvelCommon::Common::Extensions
{

std::int32_t Detail::SaturatingSeconds(std::chrono::seconds seconds)
{
    constexpr auto low = std::numeric_limits<std::int32_t>::min();
    constexpr auto high = std::numeric_limits<std::int32_t>::max();
    const auto count = seconds.count();
    return count < low ? low : count > high ? high : static_cast<std::int32_t>(count);
}

std::chrono::sys_seconds FromUnixTime(std::int64_t seconds)
{
    return std::chrono::sys_seconds(std::chrono::seconds(seconds));
}

std::string ToHhMmSs(std::int64_t seconds)
{
    // The magnitude in unsigned arithmetic, so the most negative count has one too.
    const std::uint64_t magnitude =
        seconds < 0 ? 0 - static_cast<std::uint64_t>(seconds) : static_cast<std::uint64_t>(seconds);
    // For 100000 the hours are 27 % 24 = 3, the minutes 1666 % 60 = 46 and the seconds 40, giving
    // "03:46:40".
    const auto hours = static_cast<unsigned>(magnitude / 3600 % 24);
    const auto minutes = static_cast<unsigned>(magnitude / 60 % 60);
    const auto secs = static_cast<unsigned>(magnitude % 60);
    char text[16];
    std::snprintf(text, sizeof text, "%02u:%02u:%02u", hours, minutes, secs);
    return text;
}

} // namespace QuorvelCommon::Common::Extensions
