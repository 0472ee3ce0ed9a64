/*
 * Checks the coin display, from the rounding of a number to the label on screen. The second test
 * builds the whole chain by hand: a wallet change in the profile passes through the data provider,
 * model and controller to the widget. The label follows the wallet from Initialize until Dispose.
 * Saved data lives in a temporary folder that is emptied before and after.
 */
#include "Cobbler/Core/Atlases/SpriteAtlasesContainer.h"
#include "Cobbler/UI/Hud/HudController.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Sprite.h"
#include "Engine/UI/Text.h"
#include "QuorvelCommon/SaveSystem/DataContainer.h"
#include "QuorvelCommon/UserProfile/BaseUserProfileModel.h"
#include "QuorvelCommon/UserProfile/UserData.h"
#include "QuorvelCommon/UserProfile/UserInventory.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace
{
TEST(ResourceWidgetView, FormatsWholeNumbersRoundingMidpointsAwayFromZero)
{
    // 12.5 and 2.5 tell the rounding rules apart: rounding midpoints to the even neighbour would
    // give 12 and 2. The seven-digit case shows that no separators or exponent appear, and 99.5
    // gains a digit.
    const std::vector<std::pair<double, std::string>> cases = {
        {12.5, "13"}, {0.0, "0"}, {2.5, "3"}, {0.49, "0"}, {1234567.0, "1234567"}, {99.5, "100"},
    };
    for (const auto& [count, text] : cases)
        EXPECT_EQ(UI::Widget::ResourceWidgetView::Format(count), text) << count;
}

TEST(Hud, ShowsTheCoinsAndFollowsEveryWalletChange)
{
    Engine::Runtime runtime;
    const auto dir = std::filesystem::temp_directory_path() / "cobbler-hud-test";
    // Clears what an interrupted run may have left, so that no earlier balance adds to the sums
    // below.
    std::filesystem::remove_all(dir);
    QuorvelCommon::SaveSystem::DataContainer data(dir.string());
    data.RegisterSaveable(std::make_unique<QuorvelCommon::UserProfile::UserInventory>())
        .RegisterSaveable(std::make_unique<QuorvelCommon::UserProfile::UserData>());
    auto profile = std::make_shared<QuorvelCommon::UserProfile::BaseUserProfileModel>(data);
    Core::Atlases::SpriteAtlasesContainer atlases; // no atlases: the icon is the placeholder

    Engine::SceneObject& object = *Engine::SceneObject::CreateUi("Hud");
    auto& widget = object.AddComponent<UI::Widget::ResourceWidgetView>();
    widget.label =
        &Engine::SceneObject::CreateUi("Label", &object.GetTransform())->AddComponent<Engine::UI::Text>();
    widget.icon =
        &Engine::SceneObject::CreateUi("Icon", &object.GetTransform())->AddComponent<Engine::UI::Image>();
    auto& view = object.AddComponent<UI::Hud::HudView>();
    view.resourceWidgetView = &widget;

    // The coins are there before the controller exists, so the first label proves that Initialize
    // reads the current balance and does not wait for a change.
    ASSERT_TRUE(profile->TryUpdateWallet("coins", 12.5));
    UI::Hud::HudModel model(std::make_shared<UI::Providers::ResourceWidgetDataProvider>(atlases, profile));
    UI::Hud::HudController controller(view, model);
    controller.Initialize();
    EXPECT_EQ(widget.label->GetText(), "13");
    ASSERT_TRUE(widget.icon->sprite);
    EXPECT_EQ(widget.icon->sprite->Size(), Engine::Vector2(100.0f, 100.0f));

    // Any currency's change re-reads the coins.
    ASSERT_TRUE(profile->TryUpdateWallet("coins", 1000000.0));
    // Amounts are added to the balance: 12.5 + 1000000 = 1000012.5, shown as 1000013.
    EXPECT_EQ(widget.label->GetText(), "1000013");
    // The label must go on showing the coins and not the 1 key that has just arrived.
    ASSERT_TRUE(profile->TryUpdateWallet("keys", 1.0));
    EXPECT_EQ(widget.label->GetText(), "1000013");
    controller.Dispose();
    // The wallet still accepts the coin and would now read 1000014; the label keeps the old text
    // because the controller has let go.
    ASSERT_TRUE(profile->TryUpdateWallet("coins", 1.0));
    EXPECT_EQ(widget.label->GetText(), "1000013");
    std::filesystem::remove_all(dir);
}
} // namespace
