/*
 * Turns clicks on the main screen's buttons into events that outside code can subscribe to. The
 * clicks pass through RaiseWhileShown, so a press made while the view is hiding raises nothing.
 */
#pragma once

#include "Cobbler/UI/Screens/Base/BaseWindowView.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"

namespace Engine
{
class RectTransform;
}
namespace Engine::UI
{
class Button;
}

namespace UI::MainScreen
{

class MainScreenWindowView : public Windows::BaseWindowView
{
public:
    // Used for opening and closing alike; a call made halfway through still takes the full
    // duration.
    float settingsPanelAnimationDuration = 0.25f;
    // These references may be left empty; the methods skip what isn't assigned.
    Engine::Ref<Engine::UI::Button> playButton;
    Engine::Ref<Engine::UI::Button> settingsButton;
    Engine::Ref<Engine::UI::Button> contactUsButton;
    Engine::Ref<Engine::RectTransform> settingsPanel;

    Engine::Event<> PlayButtonClick;
    Engine::Event<> SettingsButtonClick;
    Engine::Event<> ContactUsButtonClick;

    // Scales the panel's width to 1 (open) or 0; a new call takes over a running animation.
    void SetSettingsPanelActive(bool open);

    void Awake() override;
    void OnDestroy() override;

private:
    void OnPlay() { RaiseWhileShown(PlayButtonClick); }
    void OnSettings() { RaiseWhileShown(SettingsButtonClick); }
    void OnContactUs() { RaiseWhileShown(ContactUsButtonClick); }
};

} // namespace UI::MainScreen
