#pragma once

#include "QuorvelCommon/Quest/Quests/Config/TaskData.h"

#include <memory>
#include <vector>

namespace QuorvelCommon::Quest::Config
{

class AchievementsConfig
{
public:
    // The achievements in display order.
    std::vector<std::shared_ptr<const TaskData>> TasksData;

    // The first achievement triggered by the event type; throws std::out_of_range "Not found
    // achievement data from trigger : <name>" when there is none.
    const TaskData& GetAchievementByType(EventType eventType) const;
    // Every achievement triggered by the event type, in order; empty when there is none.
    std::vector<std::shared_ptr<const TaskData>> GetAchievementsByType(EventType eventType) const;
};

} // namespace QuorvelCommon::Quest::Config
