/*
 * Looks up active daily quests and marks rewards as claimed in the saved record. A claim succeeds
 * only while its flag is unset, and neither claim method pays anything itself.
 */
#include "QuorvelCommon/Quest/Providers/DailyQuestsDataProvider.h"

namespace QuorvelCommon::Quest::Providers
{

Data::QuestData* DailyQuestsDataProvider::TryGetDailyQuest(std::int32_t questId) const
{
    auto& active = Record().ActiveQuests;
    return active.ContainsKey(questId) ? &active.At(questId) : nullptr;
}

bool DailyQuestsDataProvider::TryGetReward(std::int32_t questId)
{
    Data::QuestData* quest = TryGetDailyQuest(questId);
    if (quest == nullptr || quest->GettingReward)
        return false;
    // Set before reporting success, so a second claim of the same quest gets false.
    quest->GettingReward = true;
    return true;
}

bool DailyQuestsDataProvider::TryGetExtraReward()
{
    Data::DailyQuestData& record = Record();
    if (record.GettingExtraReward)
        return false;
    record.GettingExtraReward = true;
    // The step moves on with the claim, so a caller that needs the reward being claimed must read
    // the step first.
    record.ExtraRewardStep += 1;
    // With three rewards, step 2 becomes 3, exceeds 2 and wraps to 0. With an empty list the limit
    // is -1, so the step returns to 0.
    if (record.ExtraRewardStep > static_cast<std::int32_t>(config_.ExtraReward.size()) - 1)
        record.ExtraRewardStep = 0;
    return true;
}

} // namespace QuorvelCommon::Quest::Providers
