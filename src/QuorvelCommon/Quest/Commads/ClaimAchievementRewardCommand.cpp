/*
 * Pays the reward of an achievement's current stage, then moves its saved entry on to the next.
 */
#include "QuorvelCommon/Quest/Commads/ClaimAchievementRewardCommand.h"

#include <stdexcept>
#include <string>

namespace QuorvelCommon::Quest::Commads
{

void ClaimAchievementRewardCommand::Execute(const Config::TaskData& data, Engine::Transform*,
                                            Engine::Transform*)
{
    Data::AchievementData* entry = provider_.TryGetAchievement(data.Id);
    if (entry == nullptr)
        throw std::out_of_range("Not found saved data from achievement " + std::to_string(data.Id));
    // Read before Stage changes: an entry at stage 2 is paid reward 2 and ends at stage 3 with
    // Value 0.
    const Config::RewardData& reward = data.RewardOfStage(entry->Stage);
    mapper_.MapperFor(reward).Apply(reward);
    entry->Value = 0;
    entry->Stage += 1;
}

} // namespace QuorvelCommon::Quest::Commads
