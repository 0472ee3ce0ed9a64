#pragma once

#include "Cobbler/Analytics/EventParameters.h"

#include <chrono>
#include <functional>
#include <string>

namespace Analytics
{

// The parameters every event carries.
class CommonParametersProvider
{
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;
    // "event_timestamp" only, whatever the event.
    EventParameters GetCommonParameters(const std::string& eventName) const;

    // Tests fix the time here.
    void SetClock(Clock clock) { clock_ = std::move(clock); }

private:
    Clock clock_ = [] { return std::chrono::system_clock::now(); };
};

} // namespace Analytics
