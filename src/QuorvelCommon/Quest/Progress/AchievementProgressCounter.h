#pragma once

#include "Engine/Di/Ctor.h"
#include "QuorvelCommon/Quest/Progress/AbstractProgressCounter.h"
#include "QuorvelCommon/Quest/Providers/AchievementDataProvider.h"

namespace QuorvelCommon::Quest::Progress
{

// Counts events for an achievement against the target of its current stage (the last stage's once
// complete); the first event creates the saved entry.
class AchievementProgressCounter : public AbstractProgressCounter
{
public:
    using Dependencies =
        Engine::Di::Ctor<Commads::ShowNotificationCommand&, Providers::AchievementDataProvider&>;
    AchievementProgressCounter(Commads::ShowNotificationCommand& notification,
                               Providers::AchievementDataProvider& provider)
        : AbstractProgressCounter(notification), provider_(provider)
    {
    }

    void IncrementValue(const std::shared_ptr<const Config::TaskData>& cfg, std::int32_t value) override;

private:
    Providers::AchievementDataProvider& provider_;
};

} // namespace QuorvelCommon::Quest::Progress
