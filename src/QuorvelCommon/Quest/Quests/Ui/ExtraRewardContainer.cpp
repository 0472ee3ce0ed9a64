/*
 * Shows one extra reward in either a claimed or an unclaimed look and reports the claim click.
 * DrawContainer stores the reward and the counts, and ShowState then picks the visible elements
 * from them. A click raises the event with the stored reward and switches to the claimed look
 * without waiting for another draw.
 */
#include "QuorvelCommon/Quest/Quests/Ui/ExtraRewardContainer.h"

#include "QuorvelCommon/Quest/Ui/ViewState.h"

#include <string>

namespace QuorvelCommon::Quest::Ui::DailyQuest
{

void ExtraRewardContainer::Awake()
{
    if (Engine::UI::Button* button = _claimExtraButton.Get())
        clickToken_ = button->OnClick.Add([this] { OnClick(); });
}

void ExtraRewardContainer::OnDestroy()
{
    if (Engine::UI::Button* button = _claimExtraButton.Get())
        button->OnClick.Remove(clickToken_);
}

void ExtraRewardContainer::DrawContainer(const Config::RewardData& rewardData, std::int32_t progress,
                                         std::int32_t target, bool gettingReward)
{
    _extraReward = rewardData;
    _progress = progress;
    _target = target;
    for (const auto* label : {&_rewardValue, &_rewardDisableValue})
        if (Engine::UI::Text* text = label->Get())
            text->SetText(std::to_string(rewardData.Amount));
    // Both bars get the same count, since ShowState alone decides which one is visible.
    for (const auto* bar : {&_maskableProgress, &_disableProgress})
        if (MaskableProgress* progressBar = bar->Get())
            progressBar->DrawCount(progress, target);
    ShowState(gettingReward);
}

void ExtraRewardContainer::ShowState(bool claimed)
{
    for (const auto* element : {&_disableBackground, &_checkMark, &_disableCoins, &_disableHeader})
        SetShown(*element, claimed);
    SetShown(_disableProgress, claimed);
    SetShown(_rewardDisableValue, claimed);
    SetShown(_enableCoins, !claimed);
    SetShown(_enableHeader, !claimed);
    SetShown(_maskableProgress, !claimed);
    SetShown(_rewardValue, !claimed);
    // While unclaimed, exactly one of the two buttons is chosen: 3 of 5 gives the disabled one, 5
    // of 5 the claim button.
    SetShown(_claimExtraButton, !claimed && _progress >= _target);
    SetShown(_claimExtraDisableButton, !claimed && _progress < _target);
}

void ExtraRewardContainer::OnClick()
{
    ClaimExtraReward.Raise(_extraReward);
    ShowState(true);
}

} // namespace QuorvelCommon::Quest::Ui::DailyQuest
