#pragma once

#include "Engine/Core/Event.h"
#include "Engine/UI/Selectable.h"

namespace Engine::UI
{

// A control that raises OnClick when a finger goes down on it and lifts over it again, with no
// drag in between, while it is interactable.
class Button : public Selectable, public IPointerClickHandler
{
public:
    Event<> OnClick;

    void OnPointerClick(PointerEventData& eventData) override;
};

} // namespace Engine::UI
