#pragma once

#include "Cobbler/Game/Settings/LevelReward.h"
#include "Cobbler/Windows/VictoryWindow/VictoryWindowData.h"
#include "Engine/Di/Ctor.h"
#include "QuorvelCommon/UserProfile/BaseUserProfileModel.h"

namespace Windows::VictoryWindow
{

// The reward of a won level and its payment into the wallet.
class VictoryWindowModel
{
public:
    using Dependencies =
        Engine::Di::Ctor<Game::Settings::LevelReward&, QuorvelCommon::UserProfile::BaseUserProfileModel&>;
    VictoryWindowModel(Game::Settings::LevelReward& levelReward,
                       QuorvelCommon::UserProfile::BaseUserProfileModel& profile);

    VictoryWindowData WindowData() const;
    // Count of the reward currency; the wallet's refusal is ignored.
    void ApplyReward();
    // Count x Multiplier, in place of the plain reward.
    void ApplyIncreasedReward();

private:
    Game::Settings::LevelReward& levelReward_;
    QuorvelCommon::UserProfile::BaseUserProfileModel& profile_;
};

} // namespace Windows::VictoryWindow
