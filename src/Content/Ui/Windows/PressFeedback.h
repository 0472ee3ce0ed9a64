#pragma once

#include "Engine/Core/Component.h"
#include "Engine/UI/PointerHandlers.h"

namespace Content::Ui
{

// A button's squash while the finger is down on it.
class PressFeedback : public Engine::Component,
                      public Engine::UI::IPointerDownHandler,
                      public Engine::UI::IPointerUpHandler
{
public:
    static constexpr float PressedScale = 0.93f;
    static constexpr float Seconds = 0.08f;

    void OnPointerDown(Engine::UI::PointerEventData& eventData) override;
    void OnPointerUp(Engine::UI::PointerEventData& eventData) override;
    void OnDisable() override;
};

} // namespace Content::Ui
