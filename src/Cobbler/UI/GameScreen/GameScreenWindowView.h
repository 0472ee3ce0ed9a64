#pragma once

#include "Cobbler/UI/Screens/Base/BaseWindowView.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"

#include <string>

namespace Engine::UI
{
class Button;
class Image;
class Text;
} // namespace Engine::UI

namespace UI::GameScreen
{

// The screen over a shoe being repaired: the tip label, the coverage meter of the colouring
// stages, and the buttons into the victory and restart windows.
class GameScreenWindowView : public Windows::BaseWindowView
{
public:
    // Seconds the coverage meter stays up after its last change.
    static constexpr float MeterLingerSeconds = 1.5f;

    Engine::Ref<Engine::UI::Button> victoryButton;
    Engine::Ref<Engine::UI::Button> looseButton;
    Engine::Ref<Engine::UI::Button> interstitialButton;
    Engine::Ref<Engine::UI::Text> tapLabel;
    // What ShowTip shows and hides: the label's backing, or the label itself when unset.
    Engine::Ref<Engine::SceneObject> tipPanel;
    // The meter: its object, the fill and the percentage.
    Engine::Ref<Engine::SceneObject> coverageMeter;
    Engine::Ref<Engine::UI::Image> coverageFill;
    Engine::Ref<Engine::UI::Text> coverageLabel;

    Engine::Event<> VictoryButtonClick;
    Engine::Event<> LooseButtonClick;
    Engine::Event<> InterstitialButtonClick;

    void ShowTip(bool show);
    void SetTip(const std::string& text);
    // Shows the meter at a share of its goal (0 to 1).
    void ShowCoverage(float share);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnVictory() { RaiseWhileShown(VictoryButtonClick); }
    void OnLoose() { RaiseWhileShown(LooseButtonClick); }
    void OnInterstitial() { RaiseWhileShown(InterstitialButtonClick); }

    float meterHideAt_ = 0.0f;
};

} // namespace UI::GameScreen
