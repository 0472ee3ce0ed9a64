/*
 * Writes the reward to the labels and passes clicks on as two events, one for the claim button and
 * one for the rest of the window. Widgets that are not set are skipped.
 */
#include "Cobbler/Windows/VictoryWindow/VictoryWindowView.h"

#include "Engine/UI/Button.h"
#include "Engine/UI/PointerEventData.h"
#include "Engine/UI/Text.h"

#include <string>

namespace Windows::VictoryWindow
{

void VictoryWindowView::SetWindowData(const VictoryWindowData& data)
{
    if (rewardLabel)
        rewardLabel->SetText(std::to_string(data.Reward));
    // A multiplier of 3 reads "x3".
    if (multiplierLabel)
        multiplierLabel->SetText("x" + std::to_string(data.RewardMultiplier));
}

void VictoryWindowView::ChangeButtonActivity(bool isEnabled)
{
    // Changes only the button; window clicks are still raised, and the controller decides whether
    // they count.
    if (claimButton)
        claimButton->SetInteractable(isEnabled);
}

void VictoryWindowView::Awake()
{
    if (claimButton)
        claimButton->OnClick.Add(this, &VictoryWindowView::OnClaim);
}

void VictoryWindowView::OnDestroy()
{
    // Takes off the handler that Awake added, so the button keeps no link to a destroyed view.
    if (claimButton)
        claimButton->OnClick.Remove(this, &VictoryWindowView::OnClaim);
}

void VictoryWindowView::OnPointerClick(Engine::UI::PointerEventData& eventData)
{
    eventData.Use();
    RaiseWhileShown(WindowClick);
}

} // namespace Windows::VictoryWindow
