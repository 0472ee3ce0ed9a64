/*
 * Checks the profile model on top of a real save container in a temporary folder, covering the
 * wallet, items, equipment and the events they raise. Tests act through the model and then look at
 * the records in the container, which the model reads and writes directly. The fixture subscribes
 * to the three events and keeps two counters and the last reported record.
 */
#include "QuorvelCommon/TempFolder.h"
#include "QuorvelCommon/UserProfile/BaseUserProfileModel.h"
#include "QuorvelCommon/UserProfile/Scripts/Currencies.h"

#include <gtest/gtest.h>
#include <limits>
#include <optional>

namespace
{
using QuorvelCommon::SaveSystem::DataContainer;
using QuorvelCommon::UserProfile::BaseUserProfileModel;
using QuorvelCommon::UserProfile::UserData;
using QuorvelCommon::UserProfile::UserInventory;
using QuorvelCommon::UserProfile::Scripts::Currencies;
using QuorvelCommonTests::ReadFile;
using QuorvelCommonTests::TempFolder;

class BaseUserProfileModelTest : public testing::Test
{
protected:
    BaseUserProfileModelTest()
    {
        container_.RegisterSaveable(std::make_unique<UserInventory>())
            .RegisterSaveable(std::make_unique<UserData>());
        model_.OnWalletUpdated.Add([this] { ++walletEvents_; });
        model_.OnInventoryUpdated.Add([this] { ++inventoryEvents_; });
        // Keeps the address, so a test can tell that the event hands out the container's own
        // record and not a copy.
        model_.OnDataUpdated.Add([this](UserData& data) { updatedData_ = &data; });
    }

    // The order matters: the container takes the folder's path and the model takes the container,
    // so each must be built before the next.
    TempFolder folder_;
    DataContainer container_{folder_.Path()};
    BaseUserProfileModel model_{container_};
    int walletEvents_ = 0;
    int inventoryEvents_ = 0;
    UserData* updatedData_ = nullptr;
};

TEST_F(BaseUserProfileModelTest, NewPlayerHasNothingButTheDefaultItem)
{
    EXPECT_EQ(model_.GetCurrencyCount(Currencies::COINS), 0);
    EXPECT_FALSE(model_.HasItem(Currencies::COINS)); // reading creates no entry
    EXPECT_TRUE(model_.HasItem(BaseUserProfileModel::DEFAULT_ITEM_ID));
    EXPECT_EQ(model_.CurrentItemId(), "default_item");
    EXPECT_EQ(model_.GetEquippedItemId("hat"), "default_item");
}

struct WalletCase
{
    std::optional<double> start; // no entry when empty
    double amount;
    bool succeeds;
    double after;
};

TEST_F(BaseUserProfileModelTest, WalletUpdatesNeverGoBelowZero)
{
    // Reaching exactly zero is allowed (10 - 10 = 0), while 9 - 10 = -1 is refused and leaves 9.
    // NaN compares false with any number, so it needs its own row: it must be refused and leave 4.
    const WalletCase cases[] = {
        {10, -10, true, 0},
        {9, -10, false, 9},
        {0, 5, true, 5},
        {2.5, -0.5, true, 2},
        {std::nullopt, -1, false, 0},
        {std::nullopt, 0, true, 0},
        {4, std::numeric_limits<double>::quiet_NaN(), false, 4},
    };
    for (const auto& c : cases)
    {
        auto& inventory = container_.GetData<UserInventory>();
        // Starts each row from a fresh inventory, so that an entry left by the row before can't
        // hide the case without one.
        inventory.InitDefaultData();
        if (c.start)
            inventory.AddItem(Currencies::KEYS, *c.start);
        walletEvents_ = 0;

        EXPECT_EQ(model_.TryUpdateWallet(Currencies::KEYS, c.amount), c.succeeds) << c.amount;
        EXPECT_EQ(model_.GetCurrencyCount(Currencies::KEYS), c.after);
        EXPECT_EQ(walletEvents_, c.succeeds ? 1 : 0);
        EXPECT_TRUE(model_.HasItem(Currencies::KEYS)); // the entry exists afterwards either way
    }
}

TEST_F(BaseUserProfileModelTest, AFailedSpendStillSavesTheCreatedEntry)
{
    EXPECT_FALSE(model_.TryUpdateWallet(Currencies::COINS, -10));
    container_.Save();
    // The amount is written as 0.0 because counts are doubles.
    EXPECT_NE(ReadFile(container_.SaveLocation() / "UserInventory.sav").find("\"coins\": 0.0"),
              std::string::npos);
}

TEST_F(BaseUserProfileModelTest, ItemsAndResetsRaiseTheirEvents)
{
    model_.AddItem("x", 1);
    model_.AddItem("x", 1);
    EXPECT_EQ(container_.GetData<UserInventory>().GetItemCount("x"), 2);
    EXPECT_EQ(inventoryEvents_, 2);
    EXPECT_EQ(walletEvents_, 0);

    model_.ResetWallet(Currencies::KEYS);
    model_.ResetWallet(Currencies::KEYS);
    EXPECT_EQ(walletEvents_, 2);
    EXPECT_TRUE(model_.HasItem(Currencies::KEYS));
}

TEST_F(BaseUserProfileModelTest, EquippingIsNotCheckedAndReportsTheRecord)
{
    model_.EquipItem("hat", "not_owned");
    EXPECT_EQ(model_.GetEquippedItemId("hat"), "not_owned");
    EXPECT_EQ(updatedData_, &container_.GetData<UserData>());

    updatedData_ = nullptr;
    model_.SetCurrentItemId("boot_red");
    EXPECT_EQ(model_.CurrentItemId(), "boot_red");
    // The current item is kept in the same map as the equipped items, under its own key.
    EXPECT_EQ(container_.GetData<UserData>().EquippedItemIds().At("current_item"), "boot_red");
    EXPECT_NE(updatedData_, nullptr);
}

} // namespace
