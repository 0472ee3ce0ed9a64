/*
 * Counts an event into an achievement's saved entry and asks for a banner when the current stage's
 * target is crossed.
 */
#include "QuorvelCommon/Quest/Progress/AchievementProgressCounter.h"

#include "QuorvelCommon/Quest/Progress/ProgressStep.h"

namespace QuorvelCommon::Quest::Progress
{

void AchievementProgressCounter::IncrementValue(const std::shared_ptr<const Config::TaskData>& cfg,
                                                std::int32_t value)
{
    Data::AchievementData* entry = provider_.TryGetAchievement(cfg->Id);
    if (entry == nullptr)
        entry = &provider_.AddAchievement(cfg->Id, Data::AchievementData{});
    // With a target of 10 and no Rewrite, a Value of 9 and an event of 3 give 12 and one banner;
    // the next event starts at 12 and stays silent. Stage does not advance here.
    if (ProgressStep(entry->Value, value, cfg->TriggerData.Rewrite, cfg->TargetOfStage(entry->Stage)))
        _notification.ShowNotification(Ui::Common::NotificationType::Achievement, cfg, entry->Stage);
}

} // namespace QuorvelCommon::Quest::Progress
