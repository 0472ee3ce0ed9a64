/*
 * Counts an event into a daily quest of the current set and asks for a banner when its target is
 * crossed.
 */
#include "QuorvelCommon/Quest/Progress/DailyQuestProgressCounter.h"

#include "QuorvelCommon/Quest/Progress/ProgressStep.h"

namespace QuorvelCommon::Quest::Progress
{

void DailyQuestProgressCounter::IncrementValue(const std::shared_ptr<const Config::TaskData>& cfg,
                                               std::int32_t value)
{
    Data::QuestData* quest = provider_.TryGetDailyQuest(cfg->Id);
    // Unlike for achievements, no entry is created: the keys of ActiveQuests are the drawn set, so
    // adding one would add a quest to it.
    if (quest == nullptr)
        return;
    // Daily progress has no stages, so the target and the banner both use stage 0.
    if (ProgressStep(quest->Progress, value, cfg->TriggerData.Rewrite, cfg->TargetOfStage(0)))
        _notification.ShowNotification(Ui::Common::NotificationType::DailyQuest, cfg, 0);
}

} // namespace QuorvelCommon::Quest::Progress
