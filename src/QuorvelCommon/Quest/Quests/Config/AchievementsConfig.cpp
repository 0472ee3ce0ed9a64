/*
 * Searches the achievements by trigger event type with a linear scan in list order, either
 * stopping at the first match or gathering all of them.
 */
#include "QuorvelCommon/Quest/Quests/Config/AchievementsConfig.h"

#include <stdexcept>

namespace QuorvelCommon::Quest::Config
{

const TaskData& AchievementsConfig::GetAchievementByType(EventType eventType) const
{
    // The returned reference points into an object owned through TasksData, so it must not outlive
    // the last shared pointer to that task.
    for (const auto& task : TasksData)
        if (task->TriggerData.EventType == eventType)
            return *task;
    throw std::out_of_range("Not found achievement data from trigger : " + EventTypeName(eventType));
}

std::vector<std::shared_ptr<const TaskData>>
AchievementsConfig::GetAchievementsByType(EventType eventType) const
{
    std::vector<std::shared_ptr<const TaskData>> found;
    for (const auto& task : TasksData)
        if (task->TriggerData.EventType == eventType)
            found.push_back(task);
    return found;
}

} // namespace QuorvelCommon::Quest::Config
