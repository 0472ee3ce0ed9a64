/*
 * Turns a click on the notice into Close.
 */
#include "Cobbler/UI/Windows/NoAdsWindow/NoAdsWindowView.h"

#include "Engine/UI/PointerEventData.h"

namespace UI::Windows
{

void NoAdsWindowView::OnPointerClick(Engine::UI::PointerEventData& eventData)
{
    // Comes before the hiding check, so clicks during the hide animation are used up too.
    eventData.Use();
    RaiseWhileShown(Close);
}

} // namespace UI::Windows
