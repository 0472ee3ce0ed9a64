#pragma once

#include "QuorvelCommon/Quest/Quests/Config/TaskData.h"

namespace Engine
{
class Transform;
}

namespace QuorvelCommon::Quest::Commads
{

// Claims a task's reward. `from` and `to` (where the reward flies from and to) are not used by the
// module's claims.
class IClaimCommand
{
public:
    virtual ~IClaimCommand() = default;
    virtual void Execute(const Config::TaskData& data, Engine::Transform* from, Engine::Transform* to) = 0;
};

} // namespace QuorvelCommon::Quest::Commads
