/*
 * Pays the stage 0 reward of a daily quest if the provider grants the claim.
 */
#include "QuorvelCommon/Quest/Commads/ClaimDailyQuestRewardCommand.h"

namespace QuorvelCommon::Quest::Commads
{

void ClaimDailyQuestRewardCommand::Execute(const Config::TaskData& data, Engine::Transform*,
                                           Engine::Transform*)
{
    const Config::RewardData& reward = data.RewardOfStage(0);
    Currency::ICurrencyMapper& mapper = mapper_.MapperFor(reward);
    // The provider decides: when it refuses, nothing is paid.
    if (provider_.TryGetReward(data.Id))
        mapper.Apply(reward);
}

} // namespace QuorvelCommon::Quest::Commads
