/*
 * Looks up daily tasks by id or by event type, scanning the categories in order and reading each
 * item's task through its shared pointer.
 */
#include "QuorvelCommon/Quest/Quests/Config/DailyQuestsConfig.h"

#include <stdexcept>
#include <string>

namespace QuorvelCommon::Quest::Config
{

const TaskData& DailyQuestsConfig::GetTaskById(std::int32_t taskId) const
{
    for (const auto& category : Categories)
        for (const auto& item : category.Items)
            if (item.TaskData->Id == taskId)
                return *item.TaskData;
    throw std::out_of_range("Not found data from daily task : " + std::to_string(taskId));
}

bool DailyQuestsConfig::TryGetTasksByEventType(std::vector<std::shared_ptr<const TaskData>>& datas,
                                               EventType eventType) const
{
    // Matches gather in a local list so that datas changes only on success; its former contents
    // are then replaced, not appended to.
    std::vector<std::shared_ptr<const TaskData>> found;
    for (const auto& category : Categories)
        for (const auto& item : category.Items)
            if (item.TaskData->TriggerData.EventType == eventType)
                found.push_back(item.TaskData);
    if (found.empty())
        return false;
    datas = std::move(found);
    return true;
}

} // namespace QuorvelCommon::Quest::Config
