#pragma once

#include "Cobbler/UI/Screens/Base/BaseWindowView.h"
#include "Cobbler/Windows/VictoryWindow/VictoryWindowData.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/PointerHandlers.h"

namespace Engine::UI
{
class Button;
class Text;
} // namespace Engine::UI

namespace Windows::VictoryWindow
{

class VictoryWindowView : public UI::Windows::BaseWindowView, public Engine::UI::IPointerClickHandler
{
public:
    Engine::Ref<Engine::UI::Text> multiplierLabel;
    Engine::Ref<Engine::UI::Text> rewardLabel;
    Engine::Ref<Engine::UI::Button> claimButton;

    Engine::Event<> ClaimButtonClick;
    // A click anywhere on the window that no button takes.
    Engine::Event<> WindowClick;

    void SetWindowData(const VictoryWindowData& data);
    // While off the button does not claim, and a tap on it does not count as a tap outside.
    void ChangeButtonActivity(bool isEnabled);

    void Awake() override;
    void OnDestroy() override;
    void OnPointerClick(Engine::UI::PointerEventData& eventData) override;

private:
    void OnClaim() { RaiseWhileShown(ClaimButtonClick); }
};

} // namespace Windows::VictoryWindow
