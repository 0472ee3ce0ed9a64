#pragma once

#include "Cobbler/Analytics/EventParameters.h"

#include <string>

namespace Analytics
{

// One event held back while its service starts.
struct HolderItem
{
    std::string EventName;
    EventParameters Parameters;
};

} // namespace Analytics
