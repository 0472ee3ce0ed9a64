/*
 * Consumes each click before raising OnClick, so a non-interactable button still keeps it from its
 * parents.
 */
#include "Engine/UI/Button.h"

#include "Engine/UI/PointerEventData.h"

namespace Engine::UI
{

void Button::OnPointerClick(PointerEventData& eventData)
{
    eventData.Use();
    if (IsInteractable() && IsActiveAndEnabled())
        OnClick.Raise();
}

} // namespace Engine::UI
