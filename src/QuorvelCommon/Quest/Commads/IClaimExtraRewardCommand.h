#pragma once

#include "QuorvelCommon/Quest/Quests/Config/RewardData.h"

namespace Engine
{
class Transform;
}

namespace QuorvelCommon::Quest::Commads
{

// Claims the extra reward of the period; `from` and `to` are not used by the module's claim.
class IClaimExtraRewardCommand
{
public:
    virtual ~IClaimExtraRewardCommand() = default;
    virtual void Execute(const Config::RewardData& rewardData, Engine::Transform* from,
                         Engine::Transform* to) = 0;
};

} // namespace QuorvelCommon::Quest::Commads
