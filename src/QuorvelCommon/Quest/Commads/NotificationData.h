#pragma once

#include "QuorvelCommon/Quest/Quests/Config/TaskData.h"
#include "QuorvelCommon/Quest/Ui/Common/NotificationType.h"

#include <cstdint>
#include <memory>

namespace QuorvelCommon::Quest::Commads
{

struct NotificationData
{
    std::shared_ptr<const Config::TaskData> Data;
    Ui::Common::NotificationType Type = Ui::Common::NotificationType::Achievement;
    // The stage whose target the banner names; 0 for daily quests.
    std::int32_t Stage = 0;
};

} // namespace QuorvelCommon::Quest::Commads
