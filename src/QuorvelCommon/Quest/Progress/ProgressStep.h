#pragma once

#include <cstdint>
#include <limits>

namespace QuorvelCommon::Quest::Progress
{

// Counts value into progress (added, or in place of it with rewrite) and tells whether the target was
// crossed from below. The sum saturates at the 32-bit limits instead of wrapping.
inline bool ProgressStep(std::int32_t& progress, std::int32_t value, bool rewrite, std::int32_t target)
{
    const std::int32_t old = progress;
    if (rewrite)
        progress = value;
    else
    {
        const std::int64_t sum = static_cast<std::int64_t>(old) + value;
        progress = sum > std::numeric_limits<std::int32_t>::max()   ? std::numeric_limits<std::int32_t>::max()
                   : sum < std::numeric_limits<std::int32_t>::min() ? std::numeric_limits<std::int32_t>::min()
                                                                    : static_cast<std::int32_t>(sum);
    }
    return old < target && progress >= target;
}

} // namespace QuorvelCommon::Quest::Progress
