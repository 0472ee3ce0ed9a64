#pragma once

#include <chrono>
#include <cstdint>
#include <limits>
#include <string>

namespace QuorvelCommon::Common::Extensions
{

namespace Detail
{
// Unix seconds fit a 32-bit integer only until 2038; later (or before 1901) dates saturate instead
// of wrapping around.
std::int32_t SaturatingSeconds(std::chrono::seconds seconds);
} // namespace Detail

// Whole seconds from 1970-01-01 00:00:00 to date, truncated toward zero. The date is taken as it
// comes: a system-clock time counts from the universal epoch, a local time from the local one.
template <class Duration> std::int32_t ToUnixTime(std::chrono::sys_time<Duration> date)
{
    return Detail::SaturatingSeconds(
        std::chrono::duration_cast<std::chrono::seconds>(date.time_since_epoch()));
}

template <class Duration> std::int32_t ToUnixTime(std::chrono::local_time<Duration> date)
{
    return Detail::SaturatingSeconds(
        std::chrono::duration_cast<std::chrono::seconds>(date.time_since_epoch()));
}

// The epoch plus the given seconds.
std::chrono::sys_seconds FromUnixTime(std::int64_t seconds);

// "hh:mm:ss" of a span of seconds: hours of the day part only (whole days are dropped), and the
// digits of the absolute value for a negative span. 3725 -> "01:02:05", 90000 -> "01:00:00".
std::string ToHhMmSs(std::int64_t seconds);

} // namespace QuorvelCommon::Common::Extensions
