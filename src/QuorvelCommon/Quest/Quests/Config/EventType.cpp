/*
 * Turns an event type into readable text, for instance for the error of a failed achievement
 * lookup.
 */
#include "QuorvelCommon/Quest/Quests/Config/EventType.h"

namespace QuorvelCommon::Quest::Config
{

std::string EventTypeName(EventType type)
{
    switch (type)
    {
    case EventType::CompleteAchievement:
        return "CompleteAchievement";
    case EventType::TestType:
        return "TestType";
    case EventType::TestType1:
        return "TestType1";
    }
    // Reached for numbers without an enumerator, which the configuration reader casts unchecked: 7
    // gives "7".
    return std::to_string(static_cast<std::int32_t>(type));
}

} // namespace QuorvelCommon::Quest::Config
