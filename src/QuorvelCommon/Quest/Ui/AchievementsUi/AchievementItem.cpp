/*
 * Draws one achievement row from a saved entry and its config, and handles the claim click. Draw
 * derives two facts, complete and claimable, and the visibility of the switched elements follows
 * from them. OnClaim runs the claim command, looks the saved entry up again and redraws, so the
 * row shows what the command left behind. Construct must run before a claim, which uses all three
 * dependencies.
 */
#include "QuorvelCommon/Quest/Ui/AchievementsUi/AchievementItem.h"

#include "QuorvelCommon/Quest/Ui/ViewState.h"

#include <algorithm>
#include <string>

namespace QuorvelCommon::Quest::Ui::AchievementsUi
{

void AchievementItem::Construct(Commads::IClaimCommand& claimAchievementRewardCommand,
                                EventsLogger::IEventsLogger& eventsLogger,
                                Providers::AchievementDataProvider& achievementDataProvider)
{
    _achievementDataProvider = &achievementDataProvider;
    _claimAchievementCommand = &claimAchievementRewardCommand;
    _eventsLogger = &eventsLogger;
}

void AchievementItem::Awake()
{
    if (Engine::UI::Button* button = _claimButton.Get())
        claimToken_ = button->OnClick.Add([this] { OnClaim(); });
}

void AchievementItem::OnDestroy()
{
    if (Engine::UI::Button* button = _claimButton.Get())
        button->OnClick.Remove(claimToken_);
}

void AchievementItem::Draw(const Data::AchievementData& data, std::shared_ptr<const Config::TaskData> cfg)
{
    _savedData = data;
    _cfgData = std::move(cfg);
    const auto stages = static_cast<std::int32_t>(_cfgData->ConditionData.size());
    const std::int32_t stage = data.Stage;
    // With three stages, Stage 0 to 2 is still in progress and 3 is complete.
    const bool complete = stage >= stages;
    const std::int32_t target = _cfgData->TargetOfStage(stage);
    // Reaching the target exactly is enough: 10 of 10 can be claimed, 9 of 10 cannot.
    const bool claimable = !complete && data.Value >= target;

    if (Engine::UI::Text* description = _description.Get())
        description->SetText(complete ? "Completed" : _cfgData->MetaData.FormatDescription(target));
    if (MaskableProgress* bar = _maskableProgress.Get())
        bar->DrawCount(data.Value, target);
    if (MaskableProgress* bar = _disabledProgress.Get())
    {
        // A completed row shows a full count, whatever Value holds.
        if (complete)
            bar->DrawCount(target, target);
        else
            bar->DrawCount(data.Value, target);
    }
    // The stage is limited to valid indexes, so a completed row keeps its last reward: with three
    // stages, stage 3 shows the reward of stage 2.
    if (Engine::UI::Text* reward = _rewardLabel.Get())
        reward->SetText(
            std::to_string(_cfgData->RewardOfStage(std::min(std::max(stage, 0), stages - 1)).Amount));

    for (const auto* element : {&_disabledBackground, &_disabledCoinIcon, &_completeAchievementRoot})
        SetShown(*element, complete);
    SetShown(_disabledProgress, complete);
    SetShown(_coinIcon, !complete);
    SetShown(_maskableProgress, !complete);
    SetShown(_claimButton, claimable);
    SetShown(_disabledClaimButton, !complete && !claimable);
}

void AchievementItem::OnClaim()
{
    Engine::Transform* icon = _coinIcon.Get();
    _claimAchievementCommand->Execute(*_cfgData, icon, icon);
    const Data::AchievementData* saved = _achievementDataProvider->TryGetAchievement(_cfgData->Id);
    // The config pointer is passed by value, so Draw receives its own copy to move into _cfgData.
    Draw(saved != nullptr ? *saved : Data::AchievementData{}, _cfgData);
    // Tested after the redraw, because only then does _savedData hold the stage reached by this
    // claim.
    if (_savedData.Stage >= static_cast<std::int32_t>(_cfgData->ConditionData.size()))
        _eventsLogger->LogEvent(Config::EventType::CompleteAchievement);
}

} // namespace QuorvelCommon::Quest::Ui::AchievementsUi
