#pragma once

#include "Engine/Di/Ctor.h"
#include "QuorvelCommon/Quest/Progress/AbstractProgressCounter.h"
#include "QuorvelCommon/Quest/Providers/DailyQuestsDataProvider.h"

namespace QuorvelCommon::Quest::Progress
{

// Counts events for an active daily quest (others are ignored); progress is not capped and keeps
// counting after a claim.
class DailyQuestProgressCounter : public AbstractProgressCounter
{
public:
    using Dependencies =
        Engine::Di::Ctor<Commads::ShowNotificationCommand&, Providers::DailyQuestsDataProvider&>;
    DailyQuestProgressCounter(Commads::ShowNotificationCommand& notification,
                              Providers::DailyQuestsDataProvider& provider)
        : AbstractProgressCounter(notification), provider_(provider)
    {
    }

    void IncrementValue(const std::shared_ptr<const Config::TaskData>& cfg, std::int32_t value) override;

private:
    Providers::DailyQuestsDataProvider& provider_;
};

} // namespace QuorvelCommon::Quest::Progress
