#pragma once

#include "QuorvelCommon/Quest/Quests/Config/CategoryData.h"
#include "QuorvelCommon/Quest/Quests/Config/RewardData.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace QuorvelCommon::Quest::Config
{

class DailyQuestsConfig
{
public:
    // Seconds from one draw to the next.
    std::int32_t RefreshInterval = 0;
    std::vector<CategoryData> Categories;
    // The extra rewards in the order successive periods offer them.
    std::vector<RewardData> ExtraReward;

    // The task of the first item with this id, in the first category that lists it; throws
    // std::out_of_range "Not found data from daily task : <id>" when no category does.
    const TaskData& GetTaskById(std::int32_t taskId) const;
    // Every item's task triggered by the event type, category by category (a task listed twice is
    // found twice); false, and datas untouched, when there is none.
    bool TryGetTasksByEventType(std::vector<std::shared_ptr<const TaskData>>& datas,
                                EventType eventType) const;
};

} // namespace QuorvelCommon::Quest::Config
