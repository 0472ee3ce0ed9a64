#pragma once

#include "QuorvelCommon/Quest/Quests/Config/AchievementsConfig.h"
#include "QuorvelCommon/Quest/Quests/Config/DailyQuestsConfig.h"

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace QuorvelCommon::Quest::Config
{

// Reads the quest configuration from settings assets. Wherever an asset refers to another (a task,
// a category, a reward) the reference is either the other asset's name under assets/settings or the
// asset written inline. A task asset named twice is read once and shared, so a task listed in two
// categories is one object. Members named "$asset" (the default asset name and create-menu path of
// the editor) are metadata and are not read.
class QuestConfigReader
{
public:
    AchievementsConfig ReadAchievements(const nlohmann::ordered_json& reference);
    DailyQuestsConfig ReadDailyQuests(const nlohmann::ordered_json& reference);

private:
    static nlohmann::ordered_json Load(const nlohmann::ordered_json& reference);
    std::shared_ptr<const TaskData> ReadTask(const nlohmann::ordered_json& reference);
    CategoryData ReadCategory(const nlohmann::ordered_json& reference);
    static RewardData ReadReward(const nlohmann::ordered_json& reference);

    std::map<std::string, std::shared_ptr<const TaskData>> tasks_;
};

} // namespace QuorvelCommon::Quest::Config
