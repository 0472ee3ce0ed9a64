/*
 * Takes one interstitial overlay through its 1 s countdown, from the hidden close button to the
 * destroyed object, and counts the callbacks on the way.
 */
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Sdk/Ads/TestAdOverlay.h"
#include "Sdk/SdkFixture.h"

#include <gtest/gtest.h>

namespace
{
using Sdk::Ads::TestAdOverlay;

TEST(TestAdOverlay, IsMarkedAndClosesByItsButtonOnlyOnceItsTimeIsUp)
{
    SdkTests::SdkFixture fixture;
    int watched = 0;
    int closed = 0;
    auto& overlay = TestAdOverlay::Show(TestAdOverlay::Kind::Interstitial, 1.0, false,
                                        {[&] { ++watched; }, [&] { ++closed; }});
    // The Ref turns false once the object is destroyed, which the last check relies on.
    Engine::Ref<Engine::SceneObject> root = &overlay.GetSceneObject();
    bool marked = false;
    for (auto* text : root->GetComponentsInChildren<Engine::UI::Text>(true))
        marked = marked || text->GetText() == "Test ad";
    EXPECT_TRUE(marked);
    auto* button = root->GetComponentInChildren<Engine::UI::Button>(true);
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->GetSceneObject().IsActiveSelf());

    fixture.runtime_.Step(0.5f);
    // Only 0.5 s of the 1 s has passed, so Close must do nothing yet.
    overlay.Close();
    EXPECT_EQ(closed, 0);
    fixture.runtime_.Step(0.6f);
    EXPECT_EQ(watched, 1);
    EXPECT_TRUE(button->GetSceneObject().IsActiveSelf());
    button->OnClick.Raise();
    // The second click finds the overlay already closing and must not report it again.
    button->OnClick.Raise();
    EXPECT_EQ(closed, 1);
    fixture.runtime_.Step(0.1f);
    EXPECT_FALSE(root);
}

} // namespace
