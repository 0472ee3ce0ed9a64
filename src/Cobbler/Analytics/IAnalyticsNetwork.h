#pragma once

#include "Cobbler/Analytics/EventParameters.h"

#include <string>

namespace Analytics
{

// One analytics destination: the service's adapters, and the service itself.
class IAnalyticsNetwork
{
public:
    virtual ~IAnalyticsNetwork() = default;
    virtual void Init() = 0;
    // `parameters` may be null: an event without parameters.
    virtual void Track(const std::string& eventName, EventParameters* parameters) = 0;
};

} // namespace Analytics
