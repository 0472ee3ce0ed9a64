/*
 * Checks that the victory model shows the configured reward and pays it into a user profile,
 * plainly or multiplied, by reading the balance after each call.
 */
#include "Cobbler/Game/Settings/LevelReward.h"
#include "Cobbler/Windows/VictoryWindow/VictoryWindowModel.h"
#include "QuorvelCommon/SaveSystem/DataContainer.h"
#include "QuorvelCommon/UserProfile/BaseUserProfileModel.h"
#include "QuorvelCommon/UserProfile/UserData.h"
#include "QuorvelCommon/UserProfile/UserInventory.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace
{
TEST(VictoryWindowModel, PaysTheCountPlainlyOrMultipliedInPlaceOfIt)
{
    const auto dir = std::filesystem::temp_directory_path() / "cobbler-victory-model-test";
    // Coins saved by a run that broke off would otherwise count in the balance.
    std::filesystem::remove_all(dir);
    QuorvelCommon::SaveSystem::DataContainer data(dir.string());
    data.RegisterSaveable(std::make_unique<QuorvelCommon::UserProfile::UserInventory>())
        .RegisterSaveable(std::make_unique<QuorvelCommon::UserProfile::UserData>());
    QuorvelCommon::UserProfile::BaseUserProfileModel profile(data);
    Game::Settings::LevelReward reward;
    reward.RewardData = {"coins", 50};
    reward.Multiplier = 3;
    Windows::VictoryWindow::VictoryWindowModel model(reward, profile);

    EXPECT_EQ(model.WindowData().Reward, 50);
    EXPECT_EQ(model.WindowData().RewardMultiplier, 3);
    model.ApplyReward();
    EXPECT_EQ(profile.GetCurrencyCount("coins"), 50.0);
    model.ApplyIncreasedReward();
    // Adds 50 x 3 = 150 to the 50 already paid. The multiplied reward replaces the plain one; paid
    // on top of it, the total would be 250.
    EXPECT_EQ(profile.GetCurrencyCount("coins"), 200.0);
    std::filesystem::remove_all(dir);
}
} // namespace
