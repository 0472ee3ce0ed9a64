/*
 * Reads the level's reward settings on each call and pays by updating the profile's wallet,
 * keeping no copy of the amounts.
 */
#include "Cobbler/Windows/VictoryWindow/VictoryWindowModel.h"

#include "Cobbler/Game/Settings/LevelReward.h"
#include "QuorvelCommon/UserProfile/BaseUserProfileModel.h"

namespace Windows::VictoryWindow
{

VictoryWindowModel::VictoryWindowModel(Game::Settings::LevelReward& levelReward,
                                       QuorvelCommon::UserProfile::BaseUserProfileModel& profile)
    : levelReward_(levelReward), profile_(profile)
{
}

VictoryWindowData VictoryWindowModel::WindowData() const
{
    // The values fill Reward and RewardMultiplier by position, so their order must match the
    // struct's.
    return {levelReward_.RewardData.Count, levelReward_.Multiplier};
}

// No record of the payment is kept, so each further call pays again.
void VictoryWindowModel::ApplyReward()
{
    (void)profile_.TryUpdateWallet(levelReward_.RewardData.ItemId, levelReward_.RewardData.Count);
}

// The count becomes a double before the product, which avoids integer overflow: count 50 with
// multiplier 3 pays 150.
void VictoryWindowModel::ApplyIncreasedReward()
{
    (void)profile_.TryUpdateWallet(levelReward_.RewardData.ItemId,
                                   static_cast<double>(levelReward_.RewardData.Count) *
                                       levelReward_.Multiplier);
}

} // namespace Windows::VictoryWindow
