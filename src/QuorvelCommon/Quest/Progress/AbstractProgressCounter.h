#pragma once

#include "QuorvelCommon/Quest/Commads/ShowNotificationCommand.h"
#include "QuorvelCommon/Quest/Quests/Config/TaskData.h"

#include <cstdint>
#include <memory>

namespace QuorvelCommon::Quest::Progress
{

// Counts events for a task and asks for a banner when the count crosses a target.
class AbstractProgressCounter
{
public:
    virtual ~AbstractProgressCounter() = default;

    virtual void IncrementValue(const std::shared_ptr<const Config::TaskData>& cfg, std::int32_t value) = 0;

protected:
    explicit AbstractProgressCounter(Commads::ShowNotificationCommand& notification)
        : _notification(notification)
    {
    }

    Commads::ShowNotificationCommand& _notification;
};

} // namespace QuorvelCommon::Quest::Progress
