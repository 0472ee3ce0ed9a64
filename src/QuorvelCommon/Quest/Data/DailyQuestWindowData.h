#pragma once

#include "QuorvelCommon/Quest/Data/QuestItemData.h"
#include "QuorvelCommon/Quest/Quests/Config/RewardData.h"

#include <cstdint>
#include <vector>

namespace QuorvelCommon::Quest::Data
{

// What the daily quest window draws; a copy made for one drawing. HighScore and CurrentCoins are
// always 0 and not shown.
struct DailyQuestWindowData
{
    std::int32_t HighScore = 0;
    std::int32_t CurrentCoins = 0;
    std::int32_t RefreshTime = 0;
    Config::RewardData ExtraReward;
    std::vector<QuestItemData> QuestItems;
    // Active quests that reached their target, claimed or not.
    std::int32_t CompletedQuests = 0;
    bool GettingExtraReward = false;
};

} // namespace QuorvelCommon::Quest::Data
