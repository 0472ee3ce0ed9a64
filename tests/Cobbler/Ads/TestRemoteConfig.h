#pragma once

#include "Cobbler/RemoteConfig/GameRemoteConfig.h"

namespace CobblerTests
{

// Both ad kinds on, the interstitial at "main_screen", the rewarded at the two windows.
class TestRemoteConfig : public RemoteConfig::GameRemoteConfig
{
public:
    TestRemoteConfig()
    {
        interEnabled = true;
        rewardedEnabled = true;
        interPlacements = R"({"value": ["main_screen"]})";
        rewardedPlacements = R"({"value": ["victory_screen", "restart_screen"]})";
        UpdateFields(false);
    }
};

} // namespace CobblerTests
