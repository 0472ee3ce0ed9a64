#include "Engine/UI/Button.h"

#include "Engine/UI/PointerEventData.h"

namespace Engine::UI
{

void Button::OnPointerClick(PointerEventData& eventData)
{
    eventData.Use();
    if (IsInteractable() && IsActiveAndEnabled())
        onClick.Raise();
}

} // namespace Engine::UI
