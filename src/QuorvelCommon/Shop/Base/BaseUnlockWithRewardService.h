#pragma once

#include "QuorvelCommon/Shop/Base/BaseUnlockService.h"
#include "QuorvelCommon/Shop/Base/IRewardManager.h"

namespace QuorvelCommon::Shop::Base
{

// Unlocks goods priced in "reward" by running the reward manager's flow.
class BaseUnlockWithRewardService : public BaseUnlockService
{
public:
    bool Unlock(const std::shared_ptr<Data::IShopInventoryItem>& item,
                std::function<void(bool)> callback) override;

protected:
    BaseUnlockWithRewardService(UserProfile::BaseUserProfileModel& profile, IRewardManager& rewardManager)
        : BaseUnlockService(profile), rewardManager_(rewardManager)
    {
    }

private:
    IRewardManager& rewardManager_;
};

} // namespace QuorvelCommon::Shop::Base
