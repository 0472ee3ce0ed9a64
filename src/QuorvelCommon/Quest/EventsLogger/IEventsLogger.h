#pragma once

#include "QuorvelCommon/Quest/Quests/Config/EventType.h"

#include <cstdint>

namespace QuorvelCommon::Quest::EventsLogger
{

// The one way quest progress enters: log what happened, where it happens.
class IEventsLogger
{
public:
    virtual ~IEventsLogger() = default;
    virtual void LogEvent(Config::EventType eventType) = 0;
    // Counts 1 for the tasks whose trigger lists the parameter.
    virtual void LogEventWithParameter(Config::EventType eventType, std::int32_t parameter) = 0;
    virtual void LogEventWithValue(Config::EventType eventType, std::int32_t value) = 0;
};

} // namespace QuorvelCommon::Quest::EventsLogger
