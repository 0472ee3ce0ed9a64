#pragma once

#include "QuorvelCommon/Quest/Quests/Config/RewardData.h"

#include <cstdint>
#include <string>

namespace QuorvelCommon::Quest::Data
{

// One daily quest as its row draws it.
struct QuestItemData
{
    std::string Name;
    // The task's description with its target in place of "{0}".
    std::string Description;
    Config::RewardData Reward;
    std::int32_t Progress = 0;
    std::int32_t Target = 0;
    bool IsGettingReward = false;
    std::int32_t QuestId = 0;
};

} // namespace QuorvelCommon::Quest::Data
