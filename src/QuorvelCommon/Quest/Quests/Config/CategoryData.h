#pragma once

#include "QuorvelCommon/Quest/Quests/Config/TaskData.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace QuorvelCommon::Quest::Config
{

struct CategoryItemData
{
    // Relative chance of being drawn.
    std::int32_t Weight = 0;
    std::shared_ptr<const Config::TaskData> TaskData;
};

// Candidates of one draw; each draw takes Size distinct tasks from Items.
struct CategoryData
{
    std::int32_t Size = 0;
    std::vector<CategoryItemData> Items;
};

} // namespace QuorvelCommon::Quest::Config
