#pragma once

#include "QuorvelCommon/Shop/Base/BaseUnlockService.h"

#include <string>
#include <type_traits>
#include <utility>

namespace QuorvelCommon::Shop::Base
{

// Unlocks by spending a wallet currency. A service handles only the goods priced in its own
// currency (with a cost of type T): matching by cost type alone would take every good, reward
// goods included, and try to spend "reward" from the wallet.
template <class T> class BaseUnlockWithSpendableService : public BaseUnlockService
{
public:
    bool Unlock(const std::shared_ptr<Data::IShopInventoryItem>& item,
                std::function<void(bool)> callback) override
    {
        if (!item || !std::is_same_v<T, decltype(item->Cost())> || item->CurrencyType() != currency_)
            return false;
        if (!UserProfileModel.TryUpdateWallet(item->CurrencyType(), -static_cast<double>(item->Cost())))
        {
            Report(callback, false);
            return true;
        }
        UnlockInternal(*item);
        Report(callback, true);
        return true;
    }

    const std::string& Currency() const { return currency_; }

protected:
    BaseUnlockWithSpendableService(UserProfile::BaseUserProfileModel& profile, std::string currency)
        : BaseUnlockService(profile), currency_(std::move(currency))
    {
    }

private:
    std::string currency_;
};

} // namespace QuorvelCommon::Shop::Base
