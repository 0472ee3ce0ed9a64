/*
 * Runs the shop model, unlock services and controller against a profile whose container lives in a
 * temporary folder. The tests open a ShopModel on an inventory, take goods from its snapshot and
 * select them or pass them to an UnlockManager or a single service, then check the wallet, the
 * owned items and the snapshot. Grants change the profile in memory, so LoadAll without a save
 * returns to the state in which nothing is owned.
 */
#include "QuorvelCommon/SaveSystem/DataContainer.h"
#include "QuorvelCommon/Shop/ShopController.h"
#include "QuorvelCommon/Shop/ShopFixture.h"
#include "QuorvelCommon/Shop/ShopModel.h"
#include "QuorvelCommon/Shop/UnlockManager.h"
#include "QuorvelCommon/UserProfile/UserData.h"
#include "QuorvelCommon/UserProfile/UserInventory.h"
#include "QuorvelCommon/Utils/RandomSource.h"

#include <gtest/gtest.h>
#include <map>

namespace
{
using namespace ShopTests;
using QuorvelCommon::SaveSystem::DataContainer;
using QuorvelCommon::Shop::ShopController;
using QuorvelCommon::Shop::ShopModel;
using QuorvelCommon::Shop::UnlockManager;
using QuorvelCommon::Shop::Base::IUnlockService;
using QuorvelCommon::Shop::Data::IShopInventory;
using QuorvelCommon::Shop::Data::IShopItem;

class ShopModelTest : public testing::Test
{
protected:
    ShopModelTest()
    {
        // The profile needs these saveables before a test uses it. As a member, profile_ was
        // already constructed before this body runs, when the container had nothing registered.
        container_.RegisterSaveable(std::make_unique<QuorvelCommon::UserProfile::UserInventory>())
            .RegisterSaveable(std::make_unique<QuorvelCommon::UserProfile::UserData>());
        // The hats cover four situations: a is locked for coins, b is unlocked in the catalogue, c
        // waits for a reward and k costs keys.
        inventories_.push_back(
            Inventory("hats", {Good("a", ShopCategory::UnlockForCoins, 100, true, Currencies::COINS),
                               Good("b", ShopCategory::UnlockForCoins, 50, false, Currencies::COINS),
                               Good("c", ShopCategory::UnlockAsReward, 0, true, Currencies::REWARD),
                               Good("k", ShopCategory::UnlockWithKeys, 2, true, Currencies::KEYS)}));
        inventories_.push_back(
            Inventory("shoes", {Good("s", ShopCategory::UnlockForCoins, 10, true, Currencies::COINS)}));
        services_ = {std::make_shared<CoinsService>(profile_), std::make_shared<KeysService>(profile_),
                     std::make_shared<RewardService>(profile_, rewards_)};
    }

    // Each call makes a new model over the same profile, so ownership carries over from one model
    // to the next.
    std::shared_ptr<ShopModel> OpenModel(const std::string& id = "hats")
    {
        auto model = std::make_shared<ShopModel>(profile_, inventories_);
        model->Initialize(id);
        return model;
    }

    // Searches the current snapshot and gives null when the id is absent. A grant rebuilds the
    // snapshot, so tests look a good up again before checking its new lock state.
    static std::shared_ptr<IShopItem> Find(const ShopModel& model, const std::string& id)
    {
        for (const auto& good : model.Inventory())
            if (good->InventoryId() == id)
                return good;
        return nullptr;
    }

    // Declaration order matters: the folder must exist before the container that uses its path,
    // and the container before the profile; destruction runs the other way round.
    QuorvelCommonTests::TempFolder folder_;
    DataContainer container_{folder_.Path()};
    BaseUserProfileModel profile_{container_};
    std::vector<std::shared_ptr<IShopInventory>> inventories_;
    PendingRewards rewards_;
    std::vector<std::shared_ptr<IUnlockService>> services_;
};

TEST_F(ShopModelTest, LockStateFollowsTheCatalogueAndOwnershipAndGroupsKeepCatalogueOrder)
{
    // Owning k overrides its catalogue lock, while b is unlocked without being owned.
    profile_.AddItem("k", 1);
    auto model = OpenModel();
    const std::map<std::string, bool> locked{{"a", true}, {"b", false}, {"c", true}, {"k", false}};
    for (const auto& [id, isLocked] : locked)
        EXPECT_EQ(Find(*model, id)->IsLocked(), isLocked) << id;
    // The groups are coins with a and b, reward with c, and keys with k.
    ASSERT_EQ(model->CategorizedInventory().size(), 3u);
    EXPECT_EQ(model->CategorizedInventory()[0].first, 0);
    EXPECT_EQ(model->GetCategoryItems(0).size(), 2u);
    EXPECT_EQ(model->GetCategoryItems(0)[1]->InventoryId(), "b");
    EXPECT_EQ(model->GetCategoryItems(1)[0]->InventoryId(), "c");
    EXPECT_TRUE(model->GetCategoryItems(7).empty());
    EXPECT_EQ(model->LockedForRewardItems().size(), 1u);
}

TEST_F(ShopModelTest, BuyingSpendsTheCostOnlyWhenTheWalletCoversIt)
{
    struct Case
    {
        double coins;
        bool bought;
        double left;
    };
    // The price of a is 100: 150 leaves 50, 99 is one short and stays untouched, and 100 is just
    // enough and leaves 0.
    for (const Case c : {Case{150, true, 50}, Case{99, false, 99}, Case{100, true, 0}})
    {
        profile_.ResetWallet(Currencies::COINS);
        profile_.TryUpdateWallet(Currencies::COINS, c.coins);
        UnlockManager manager(profile_, services_);
        auto model = OpenModel();
        int refreshes = 0;
        model->OnInventoryUpdated.Add([&refreshes] { ++refreshes; });
        std::optional<bool> result;
        // Unlock returns whether the request was handled, and the callback carries whether the
        // good was granted; with 99 coins the first is true and the second false.
        EXPECT_TRUE(manager.Unlock(Find(*model, "a"), [&result](bool ok) { result = ok; }));
        EXPECT_EQ(result, c.bought) << c.coins;
        EXPECT_EQ(profile_.GetCurrencyCount(Currencies::COINS), c.left) << c.coins;
        EXPECT_EQ(profile_.HasItem("a"), c.bought) << c.coins;
        EXPECT_EQ(refreshes, c.bought ? 1 : 0) << "a grant rebuilds the snapshot";
        EXPECT_EQ(Find(*model, "a")->IsLocked(), !c.bought);
        model->Dispose();
        container_.GetData<QuorvelCommon::UserProfile::UserInventory>().ResetItem("a");
        EXPECT_TRUE(profile_.HasItem("a")) << "a key holding 0 counts as owned";
        container_.LoadAll(); // back to the files: nothing was saved, so nobody owns "a"
    }
}

TEST_F(ShopModelTest, EachServiceTakesOnlyGoodsOfItsOwnCurrency)
{
    profile_.TryUpdateWallet(Currencies::COINS, 1000);
    profile_.TryUpdateWallet(Currencies::KEYS, 5);
    auto model = OpenModel();
    CoinsService coins(profile_);
    // This good costs 0, which the balance would cover, so the refusal rests on the currency
    // alone.
    EXPECT_FALSE(coins.Unlock(Find(*model, "c"), nullptr)) << "a reward good is not bought with coins";
    EXPECT_FALSE(coins.Unlock(Find(*model, "k"), nullptr));
    EXPECT_EQ(profile_.GetCurrencyCount(Currencies::COINS), 1000);
    EXPECT_FALSE(profile_.HasItem(Currencies::REWARD)) << "no \"reward\" entry appears in the wallet";

    UnlockManager manager(profile_, services_);
    std::vector<bool> results;
    manager.Unlock(Find(*model, "k"), [&](bool ok) { results.push_back(ok); });
    EXPECT_EQ(profile_.GetCurrencyCount(Currencies::KEYS), 3);
    EXPECT_EQ(profile_.GetCurrencyCount(Currencies::COINS), 1000);

    manager.Unlock(Find(*model, "c"), [&](bool ok) { results.push_back(ok); });
    EXPECT_FALSE(profile_.HasItem("c")) << "granted only when the reward flow answers";
    rewards_.Answer(true);
    EXPECT_TRUE(profile_.HasItem("c"));
    EXPECT_EQ(results, (std::vector<bool>{true, true}));
}

TEST_F(ShopModelTest, UnlockFailuresReportFalseAndGrantNothing)
{
    auto model = OpenModel();
    std::vector<bool> results;
    auto record = [&results](bool ok) { results.push_back(ok); };

    rewards_.available = false;
    UnlockManager manager(profile_, services_);
    EXPECT_TRUE(manager.Unlock(Find(*model, "c"), record)) << "handled, but no reward to offer";
    rewards_.available = true;
    // Now the request waits in rewards_, and false is reported when Answer declines it.
    manager.Unlock(Find(*model, "c"), record);
    rewards_.Answer(false);
    EXPECT_FALSE(profile_.HasItem("c"));

    UnlockManager empty(profile_, {});
    profile_.AddItem("b", 1);
    EXPECT_FALSE(empty.Unlock(Find(*model, "a"), record)) << "no service handles it";
    EXPECT_TRUE(empty.Unlock(Find(*model, "b"), record)) << "an owned good needs no service";
    // In order: no reward available, reward declined, no service, already owned.
    EXPECT_EQ(results, (std::vector<bool>{false, false, false, true}));
}

TEST_F(ShopModelTest, SelectingEquipsOnlyOwnedGoodsOnceInTheOpenInventorysSlot)
{
    auto model = OpenModel();
    // Equipping raises OnDataUpdated, so this counts how often a selection reached the profile.
    int equips = 0;
    profile_.OnDataUpdated.Add([&equips](QuorvelCommon::UserProfile::UserData&) { ++equips; });

    model->SetSelectedItem(Find(*model, "a"));
    EXPECT_EQ(equips, 0) << "a locked good is remembered, not equipped";
    EXPECT_EQ(model->SelectedItem(), nullptr);

    // This pointer is taken before b is owned and used again after AddItem, so equipping has to go
    // by the profile's ownership at the time of the call.
    const auto b = Find(*model, "b");
    model->SetSelectedItem(b);
    EXPECT_EQ(equips, 0) << "unlocked in the catalogue but not owned";
    // Selecting a in between makes the next selection of b a change and not a repeat.
    model->SetSelectedItem(Find(*model, "a"));
    profile_.AddItem("b", 1);
    model->SetSelectedItem(b);
    model->SetSelectedItem(b);
    EXPECT_EQ(equips, 1);
    EXPECT_EQ(profile_.GetEquippedItemId("hats"), "b");
    ASSERT_NE(model->SelectedItem(), nullptr);
    EXPECT_EQ(model->SelectedItem()->InventoryId(), "b") << "the snapshot of the equipped good";

    model->LoadCategoryInventory("shoes");
    EXPECT_EQ(model->SelectedItem(), nullptr) << "each inventory has its own slot";
    // An unknown id leaves the open inventory in place.
    model->LoadCategoryInventory("no such inventory");
    EXPECT_EQ(model->CurrentInventoryCategoryId(), "shoes");
}

TEST_F(ShopModelTest, TheRandomRewardPickIsUniformOverTheLockedRewardGoods)
{
    // The coin good sits between r1 and r2, so a position among the locked reward goods is not the
    // same as a position in the catalogue.
    inventories_ = {Inventory("r", {Good("r0", ShopCategory::UnlockAsReward, 0, true, Currencies::REWARD),
                                    Good("r1", ShopCategory::UnlockAsReward, 0, true, Currencies::REWARD),
                                    Good("coin", ShopCategory::UnlockForCoins, 1, true, Currencies::COINS),
                                    Good("r2", ShopCategory::UnlockAsReward, 0, true, Currencies::REWARD)})};
    QuorvelCommon::Utils::RandomSource random(12345);
    UnlockManager manager(profile_, services_);
    auto model = std::make_shared<ShopModel>(profile_, inventories_);
    model->Initialize("r");
    auto controller = std::make_shared<ShopController>(model, manager, &random);
    std::map<std::string, int> picks;
    constexpr int Rounds = 3000;
    for (int i = 0; i < Rounds; ++i)
    {
        controller->UnlockRandomWithReward();
        // Each round makes exactly one request; Answer below removes it, so the vector is empty
        // when the next round starts.
        ASSERT_EQ(rewards_.pending.size(), 1u);
        rewards_.Answer(true);
        for (const char* id : {"r0", "r1", "r2", "coin"})
            if (profile_.HasItem(id))
                ++picks[id];
        container_.LoadAll(); // nothing was saved: nobody owns anything again
        // Reloads the snapshot from the restored profile so that the good just granted can be
        // drawn again.
        model->LoadInventory();
    }
    EXPECT_EQ(picks.count("coin"), 0u) << "only locked reward goods are drawn";
    // Three goods share 3000 rounds, so 1000 picks each are expected, and a deviation of 150
    // either way is allowed.
    for (const char* id : {"r0", "r1", "r2"})
        EXPECT_NEAR(picks[id], Rounds / 3, Rounds / 20) << id;

    // With every reward good owned there is nothing to draw.
    for (const char* id : {"r0", "r1", "r2"})
        profile_.AddItem(id, 1);
    controller->UnlockRandomWithReward();
    // An empty list means the controller asked for no reward at all; a request would have stayed
    // here unanswered.
    EXPECT_TRUE(rewards_.pending.empty());
}

} // namespace
