/*
 * Draws a daily quest row and handles its claim button. Draw keeps a copy of the item data, fills
 * the texts and bars, and lets ShowState choose which elements are visible. A click looks the task
 * up by the stored id, runs the claim command and switches the row to its claimed look without
 * waiting for a redraw.
 */
#include "QuorvelCommon/Quest/Quests/Ui/DailyQuestItem.h"

#include "QuorvelCommon/Quest/Ui/ViewState.h"

#include <string>

namespace QuorvelCommon::Quest::Ui::DailyQuest
{

void DailyQuestItem::Construct(Commads::IClaimCommand& claimDailyQuestRewardCommand,
                               Config::DailyQuestsConfig& dailyQuestsConfig)
{
    _claimDailyQuestReward = &claimDailyQuestRewardCommand;
    _config = &dailyQuestsConfig;
}

void DailyQuestItem::Awake()
{
    if (Engine::UI::Button* button = _claimButton.Get())
        claimToken_ = button->OnClick.Add([this] { OnClaim(); });
}

void DailyQuestItem::OnDestroy()
{
    if (Engine::UI::Button* button = _claimButton.Get())
        button->OnClick.Remove(claimToken_);
}

void DailyQuestItem::Draw(const Data::QuestItemData& itemData)
{
    _questItemData = itemData;
    if (Engine::UI::Text* description = _description.Get())
        description->SetText(itemData.Description);
    if (Engine::UI::Text* reward = _rewardLabel.Get())
        reward->SetText(std::to_string(itemData.Reward.Amount));
    // Both bars get the same numbers; ShowState then leaves just one of them visible.
    for (const auto* bar : {&_maskableProgress, &_disableProgress})
        if (MaskableProgress* progress = bar->Get())
            progress->DrawCount(itemData.Progress, itemData.Target);
    ShowState(itemData.IsGettingReward, itemData.Progress >= itemData.Target);
}

// An unclaimed quest at 3 of 5 shows the disabled button, at 5 of 5 the claim button; once
// claimed, neither is shown.
void DailyQuestItem::ShowState(bool claimed, bool reached)
{
    for (const auto* element : {&_disableBackground, &_checkRoot, &_disableCoinIcon})
        SetShown(*element, claimed);
    SetShown(_disableProgress, claimed);
    SetShown(_enableCoinIcon, !claimed);
    SetShown(_maskableProgress, !claimed);
    SetShown(_claimButton, !claimed && reached);
    SetShown(_disableClaimButton, !claimed && !reached);
}

void DailyQuestItem::OnClaim()
{
    // Throws for an id the configuration lacks, before the command runs or the row changes.
    const Config::TaskData& task = _config->GetTaskById(_questItemData.QuestId);
    Engine::Transform* icon = _enableCoinIcon.Get();
    _claimDailyQuestReward->Execute(task, icon, icon);
    // Changes the row's own copy only; the next Draw replaces it.
    _questItemData.IsGettingReward = true;
    ShowState(true, _questItemData.Progress >= _questItemData.Target);
}

} // namespace QuorvelCommon::Quest::Ui::DailyQuest
