/*
 * Checks that the vibration switch is stored in the preferences and decides, together with a flag
 * on each call, whether a haptic is played. The fixture points the persistent data path at a
 * temporary folder and installs a player that records kinds instead of vibrating. Both are
 * process-wide, so the previous ones are put back afterwards.
 */
#include "Engine/Core/Application.h"
#include "Engine/Core/Prefs.h"
#include "Engine/Haptics/Haptics.h"
#include "QuorvelCommon/TempFolder.h"
#include "QuorvelCommon/Vibration/VibrationController.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{
using Vibration::HapticKind;
using Vibration::VibrationController;

class VibrationControllerTest : public testing::Test
{
protected:
    // The old path is saved in the initializer list, before the body replaces it.
    VibrationControllerTest() : previousPath_(Engine::Application::PersistentDataPath())
    {
        Engine::Application::SetPersistentDataPath(folder_.Path().string());
        previousPlayer_ = Engine::Haptics::SetPlayer([this](std::int32_t kind) { played_.push_back(kind); });
    }
    ~VibrationControllerTest() override
    {
        // The recording player captures this fixture, so it must be gone before the fixture is.
        Engine::Haptics::SetPlayer(std::move(previousPlayer_));
        Engine::Application::SetPersistentDataPath(previousPath_);
    }

    // A new controller that reads the stored switch again, standing for the next start of the
    // game.
    static VibrationController Started()
    {
        VibrationController controller;
        controller.Initialize();
        return controller;
    }

    QuorvelCommonTests::TempFolder folder_;
    std::string previousPath_;
    Engine::Haptics::Player previousPlayer_;
    std::vector<std::int32_t> played_;
};

TEST_F(VibrationControllerTest, SwitchIsOnForANewPlayerAndPersists)
{
    auto controller = Started();
    EXPECT_TRUE(controller.IsVibrationEnabled());
    EXPECT_FALSE(Engine::Prefs::HasKey("isVibrationEnabledKey")); // reading stores nothing

    controller.SetIsVibrationEnabled(false);
    EXPECT_EQ(Engine::Prefs::GetInt("isVibrationEnabledKey", -1), 0);
    EXPECT_FALSE(Started().IsVibrationEnabled());

    controller.SetIsVibrationEnabled(true);
    EXPECT_EQ(Engine::Prefs::GetInt("isVibrationEnabledKey", -1), 1);
    EXPECT_TRUE(Started().IsVibrationEnabled());
}

TEST_F(VibrationControllerTest, OnlyAStoredOneMeansOn)
{
    const std::pair<int, bool> cases[] = {{1, true}, {0, false}, {2, false}, {-1, false}};
    for (const auto& [stored, enabled] : cases)
    {
        // Stored before the controller starts, because the value is picked up in Initialize.
        Engine::Prefs::SetInt(VibrationController::isVibrationEnabledKey, stored);
        EXPECT_EQ(Started().IsVibrationEnabled(), enabled) << stored;
    }
}

TEST_F(VibrationControllerTest, PlaysOnlyWhenSwitchedOnAndAllowed)
{
    auto controller = Started();
    controller.PlayVibration(HapticKind::LightImpact, true);
    controller.PlayVibration(HapticKind::HeavyImpact, false);
    controller.SetIsVibrationEnabled(false);
    controller.PlayVibration(HapticKind::Success, true);
    controller.SetIsVibrationEnabled(true);
    controller.PlayVibration(HapticKind::Selection, true);

    // LightImpact arrives as 4 and Selection as 0. HeavyImpact was not allowed by its call and
    // Success came while the switch was off; neither is played later.
    EXPECT_EQ(played_, (std::vector<std::int32_t>{4, 0}));
}

} // namespace
