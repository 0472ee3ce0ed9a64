/*
 * Computes quest time as the pinned or system time plus the accumulated offset, returned as 32-bit
 * seconds.
 */
#include "QuorvelCommon/Quest/Services/QuestClock.h"

#include "QuorvelCommon/Common/Extensions/DateTimeExtensions.h"

#include <chrono>

namespace QuorvelCommon::Quest::Services
{

std::int32_t QuestClock::Now() const
{
    // Held in 64 bits so the offset is added before the result is narrowed.
    const std::int64_t now = pinned_.value_or(SystemNow());
    return Common::Extensions::Detail::SaturatingSeconds(std::chrono::seconds(now + offset_));
}

std::int32_t QuestClock::SystemNow()
{
    return Common::Extensions::ToUnixTime(std::chrono::system_clock::now());
}

} // namespace QuorvelCommon::Quest::Services
