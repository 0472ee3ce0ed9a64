/*
 * Drives three toggles and a group with simulated taps and checks both their state and the order
 * of their notifications. The fixture is built anew for each test and records changes in the log
 * as "+1" or "-1". The toggles start outside the group, so a test that needs it joins them first.
 */
#include "Engine/UI/Toggle.h"
#include "Engine/UI/ToggleGroup.h"
#include "UiFixture.h"

using namespace Engine;
using namespace Engine::UI;

class ToggleTest : public UiTest::UiFixture
{
protected:
    ToggleTest()
    {
        Canvas& canvas = MakeCanvas();
        MakeEventSystem();
        group = &canvas.GetSceneObject().AddComponent<ToggleGroup>();
        for (int i = 0; i < 3; ++i)
        {
            // Canvas units -300, 0 and 300 are 120, 270 and 420 on the screen, the points that At
            // returns.
            Image& box =
                AddImage("Toggle", canvas, {-300.0f + 300.0f * static_cast<float>(i), 0}, {200, 200});
            Image& check = AddImage("Check", *box.GetSceneObject().GetRectTransform(), {0, 0}, {100, 100});
            Toggle& toggle = box.GetSceneObject().AddComponent<Toggle>();
            toggle.SetCheckGraphic(&check);
            // i is captured by value, as the listener outlives the loop.
            toggle.OnValueChanged.Add(
                [this, i](bool on) { log.push_back(std::string(on ? "+" : "-").append(std::to_string(i))); });
            toggles.push_back(&toggle);
        }
        Step();
    }

    // The toggles' centres on the 540 x 960 screen.
    static Vector2 At(int i) { return {270.0f - 150.0f + 150.0f * static_cast<float>(i), 480.0f}; }

    ToggleGroup* group = nullptr;
    std::vector<Toggle*> toggles;
    std::vector<std::string> log;
};

TEST_F(ToggleTest, AClickFlipsAToggleAndItsCheck)
{
    Tap(At(0));
    EXPECT_TRUE(toggles[0]->IsOn());
    EXPECT_TRUE(toggles[0]->CheckGraphic()->IsEnabled());
    Tap(At(0));
    EXPECT_FALSE(toggles[0]->IsOn());
    EXPECT_FALSE(toggles[0]->CheckGraphic()->IsEnabled());
    toggles[0]->SetInteractable(false);
    Tap(At(0));
    EXPECT_FALSE(toggles[0]->IsOn());
    EXPECT_EQ(log, (std::vector<std::string>{"+0", "-0"}));
}

TEST_F(ToggleTest, AGroupKeepsOneToggleOn)
{
    // Joining from either side is the same.
    toggles[0]->SetGroup(group);
    group->RegisterToggle(*toggles[1]);
    group->RegisterToggle(*toggles[2]);
    EXPECT_EQ(toggles[2]->Group(), group);
    Tap(At(1));
    Tap(At(2));
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{toggles[2]}));
    Tap(At(2));
    EXPECT_TRUE(toggles[2]->IsOn()) << "without allowSwitchOff the one that is on stays on";
    // The tap on 2 reports 1 going off before 2 going on, and the repeated tap on 2 logs nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"+1", "-1", "+2"}));

    // Switching on in code goes through the group too, with or without notifications.
    log.clear();
    // Toggle 2 goes off as well, and it too stays silent.
    toggles[0]->SetIsOnWithoutNotify(true);
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{toggles[0]}));
    EXPECT_TRUE(log.empty());
    // Toggle 1 is off at this point: the call itself switches it on.
    group->NotifyToggleOn(*toggles[1]);
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{toggles[1]}));
    EXPECT_EQ(log, (std::vector<std::string>{"-0", "+1"}));

    group->allowSwitchOff = true;
    Tap(At(1));
    EXPECT_FALSE(group->AnyTogglesOn());

    // A destroyed toggle leaves the group; a destroyed group leaves its toggles.
    Object::DestroyImmediate(&toggles[0]->GetSceneObject());
    EXPECT_EQ(group->Toggles().size(), 2u);
    // Only the group component is destroyed; the toggles live on, so their pointer to it must be
    // cleared.
    Object::DestroyImmediate(group);
    EXPECT_EQ(toggles[1]->Group(), nullptr);
}
