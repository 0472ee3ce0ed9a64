#pragma once

#include <chrono>
#include <cstdint>

namespace Analytics
{

struct DateTimeExtensions
{
    static constexpr std::chrono::sys_days UnixEpoch{std::chrono::days(0)};

    // Whole milliseconds from the epoch to the time, the fraction cut off.
    static std::int64_t NowUnixWithMillis(std::chrono::system_clock::time_point dateTime);
};

} // namespace Analytics
