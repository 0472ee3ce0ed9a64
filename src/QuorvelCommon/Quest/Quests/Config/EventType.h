#pragma once

#include <cstdint>
#include <string>

namespace QuorvelCommon::Quest::Config
{

// What happened; the only link between a logged event and the tasks that count it. Stored as a
// 32-bit integer in the configuration.
enum class EventType : std::int32_t
{
    CompleteAchievement = 0,
    TestType = 1,
    TestType1 = 2,
};

// The value's name ("TestType"), or its number for a value the enumeration lacks.
std::string EventTypeName(EventType type);

} // namespace QuorvelCommon::Quest::Config
