#pragma once

#include "Cobbler/UI/Screens/Base/BaseWindowView.h"
#include "Engine/Core/Event.h"
#include "Engine/UI/PointerHandlers.h"

namespace UI::Windows
{

// The notice that no rewarded ad is available; a click anywhere on it raises Close.
class NoAdsWindowView : public BaseWindowView, public Engine::UI::IPointerClickHandler
{
public:
    Engine::Event<> Close;

    void OnPointerClick(Engine::UI::PointerEventData& eventData) override;
};

} // namespace UI::Windows
