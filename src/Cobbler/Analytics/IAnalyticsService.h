#pragma once

#include "Cobbler/Analytics/IAnalyticsNetwork.h"

namespace Analytics
{

// The analytics entry point game code injects.
class IAnalyticsService : public IAnalyticsNetwork
{
};

} // namespace Analytics
