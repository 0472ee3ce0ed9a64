/*
 * Passes clicks on to the controller as events. The button handlers are added in Awake and removed
 * in OnDestroy, and a click on the window itself arrives through the pointer handler.
 */
#include "Cobbler/Windows/RestartWindow/RestartWindowView.h"

#include "Engine/UI/Button.h"
#include "Engine/UI/PointerEventData.h"

namespace Windows::RestartWindow
{

void RestartWindowView::Awake()
{
    // An unset button is skipped, here and in OnDestroy alike.
    if (restartButton)
        restartButton->OnClick.Add(this, &RestartWindowView::OnRestart);
    if (continueButton)
        continueButton->OnClick.Add(this, &RestartWindowView::OnContinue);
}

void RestartWindowView::OnDestroy()
{
    if (restartButton)
        restartButton->OnClick.Remove(this, &RestartWindowView::OnRestart);
    if (continueButton)
        continueButton->OnClick.Remove(this, &RestartWindowView::OnContinue);
}

void RestartWindowView::OnPointerClick(Engine::UI::PointerEventData& eventData)
{
    eventData.Use();
    // Raises the restart button's own event, so the controller needs one handler for both
    // gestures.
    RaiseWhileShown(RestartButtonListener);
}

} // namespace Windows::RestartWindow
