/*
 * Builds the small pieces the shop tests are put together from. Good and Inventory make catalogue
 * entries in memory, while the service classes bind the unlock base classes to a profile and a
 * currency or reward source. A reward request parks its callback in PendingRewards until the test
 * calls Answer, so the test decides when the reward ends and how.
 */
#pragma once

#include "QuorvelCommon/Shop/Base/BaseUnlockWithRewardService.h"
#include "QuorvelCommon/Shop/Base/BaseUnlockWithSpendableService.h"
#include "QuorvelCommon/Shop/Data/ShopGoodData.h"
#include "QuorvelCommon/Shop/Settings/ShopInventory.h"
#include "QuorvelCommon/TempFolder.h"
#include "QuorvelCommon/UserProfile/BaseUserProfileModel.h"
#include "QuorvelCommon/UserProfile/Scripts/Currencies.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ShopTests
{
using QuorvelCommon::Shop::Data::ShopCategory;
using QuorvelCommon::Shop::Data::ShopGoodData;
using QuorvelCommon::UserProfile::BaseUserProfileModel;
using QuorvelCommon::UserProfile::Scripts::Currencies;

// The lock given here is the catalogue's starting state; a good the profile owns shows as unlocked
// regardless.
inline ShopGoodData Good(std::string id, ShopCategory category, int cost, bool locked, std::string currency)
{
    ShopGoodData good;
    good.inventoryId = std::move(id);
    good.category = category;
    good.cost = cost;
    good.isLocked = locked;
    good.currencyType = std::move(currency);
    return good;
}

inline std::shared_ptr<QuorvelCommon::Shop::Settings::ShopInventory>
Inventory(std::string id, std::vector<ShopGoodData> goods)
{
    auto inventory = std::make_shared<QuorvelCommon::Shop::Settings::ShopInventory>();
    inventory->categoryId = std::move(id);
    inventory->inventory = std::move(goods);
    return inventory;
}

class CoinsService : public QuorvelCommon::Shop::Base::BaseUnlockWithSpendableService<int>
{
public:
    using Dependencies = Engine::Di::Ctor<BaseUserProfileModel&>;
    explicit CoinsService(BaseUserProfileModel& profile)
        : BaseUnlockWithSpendableService(profile, Currencies::COINS)
    {
    }
};

class KeysService : public QuorvelCommon::Shop::Base::BaseUnlockWithSpendableService<int>
{
public:
    using Dependencies = Engine::Di::Ctor<BaseUserProfileModel&>;
    explicit KeysService(BaseUserProfileModel& profile)
        : BaseUnlockWithSpendableService(profile, Currencies::KEYS)
    {
    }
};

// A reward flow whose answer the test gives later.
class PendingRewards : public QuorvelCommon::Shop::Base::IRewardManager
{
public:
    bool IsRewardAvailable() const override { return available; }
    // Returns without calling back, as a reward flow that is still running would.
    void GetReward(std::function<void(bool)> callback) override { pending.push_back(std::move(callback)); }
    // Answers the oldest request first. At least one must be pending, because front on an empty
    // vector is undefined.
    void Answer(bool earned)
    {
        // The callback leaves the vector before it runs, so it may ask for another reward without
        // disturbing the erase.
        auto callback = std::move(pending.front());
        pending.erase(pending.begin());
        callback(earned);
    }
    // Tests clear this to have no reward on offer; GetReward itself does not check it.
    bool available = true;
    std::vector<std::function<void(bool)>> pending;
};

class RewardService : public QuorvelCommon::Shop::Base::BaseUnlockWithRewardService
{
public:
    using Dependencies = Engine::Di::Ctor<BaseUserProfileModel&, QuorvelCommon::Shop::Base::IRewardManager&>;
    RewardService(BaseUserProfileModel& profile, QuorvelCommon::Shop::Base::IRewardManager& rewards)
        : BaseUnlockWithRewardService(profile, rewards)
    {
    }
};

} // namespace ShopTests
