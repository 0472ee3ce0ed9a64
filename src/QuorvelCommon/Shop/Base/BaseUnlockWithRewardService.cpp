/*
 * Claims goods priced in the reward currency, runs the reward manager's flow for them and grants
 * the good only on a true result.
 */
#include "QuorvelCommon/Shop/Base/BaseUnlockWithRewardService.h"

#include "QuorvelCommon/UserProfile/Scripts/Currencies.h"

namespace QuorvelCommon::Shop::Base
{

bool BaseUnlockWithRewardService::Unlock(const std::shared_ptr<Data::IShopInventoryItem>& item,
                                         std::function<void(bool)> callback)
{
    if (!item || item->CurrencyType() != UserProfile::Scripts::Currencies::REWARD)
        return false;
    if (!rewardManager_.IsRewardAvailable())
    {
        // The good is of this service's kind, so the call counts as handled although the unlock
        // failed.
        Report(callback, false);
        return true;
    }
    rewardManager_.GetReward(
        [this, item, callback = std::move(callback)](bool result)
        {
            if (result)
                UnlockInternal(*item);
            Report(callback, result);
        });
    return true;
}

} // namespace QuorvelCommon::Shop::Base
