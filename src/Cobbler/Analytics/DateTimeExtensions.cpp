/*
 * Measures from the Unix epoch in milliseconds: 1.9996 seconds after it gives 1999, not 2000.
 */
#include "Cobbler/Analytics/DateTimeExtensions.h"

namespace Analytics
{

std::int64_t DateTimeExtensions::NowUnixWithMillis(std::chrono::system_clock::time_point dateTime)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(dateTime - UnixEpoch).count();
}

} // namespace Analytics
