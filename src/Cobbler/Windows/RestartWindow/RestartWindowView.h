/*
 * Holds the restart window's widgets and reports the player's choice through two events, so the
 * controller never deals with a button directly.
 */
#pragma once

#include "Cobbler/UI/Screens/Base/BaseWindowView.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/PointerHandlers.h"

namespace Engine::UI
{
class Button;
class Text;
} // namespace Engine::UI

namespace Windows::RestartWindow
{

class RestartWindowView : public UI::Windows::BaseWindowView, public Engine::UI::IPointerClickHandler
{
public:
    Engine::Ref<Engine::UI::Text> header;
    // Must be set before Awake, which subscribes to the click once; the same holds for
    // continueButton.
    Engine::Ref<Engine::UI::Button> restartButton;
    Engine::Ref<Engine::UI::Button> continueButton;
    Engine::Ref<Engine::UI::Text> tapToRestartLabel;

    // The restart button, or a click anywhere on the window that no button takes.
    Engine::Event<> RestartButtonListener;
    // Raised by the continue button alone; a click beside it counts as a restart.
    Engine::Event<> ContinueButtonListener;

    void Awake() override;
    void OnDestroy() override;
    void OnPointerClick(Engine::UI::PointerEventData& eventData) override;

private:
    // A named method, not a lambda, so that OnDestroy can remove exactly what Awake added.
    void OnRestart() { RaiseWhileShown(RestartButtonListener); }
    void OnContinue() { RaiseWhileShown(ContinueButtonListener); }
};

} // namespace Windows::RestartWindow
