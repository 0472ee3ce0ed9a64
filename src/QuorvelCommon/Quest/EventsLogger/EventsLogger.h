#pragma once

#include "Engine/Di/Ctor.h"
#include "QuorvelCommon/Quest/EventsLogger/IEventsLogger.h"
#include "QuorvelCommon/Quest/Progress/AchievementProgressCounter.h"
#include "QuorvelCommon/Quest/Progress/DailyQuestProgressCounter.h"
#include "QuorvelCommon/Quest/Quests/Config/AchievementsConfig.h"
#include "QuorvelCommon/Quest/Quests/Config/DailyQuestsConfig.h"

#include <memory>
#include <vector>

namespace QuorvelCommon::Quest::EventsLogger
{

// Turns a logged event into progress: the first achievement of the event type (every achievement
// that lists the parameter, for a parameter event) and every daily task of the type. An event type
// without achievements still counts for the daily tasks; a daily task listed in several categories
// counts once per event.
class EventsLogger : public IEventsLogger
{
public:
    using Dependencies =
        Engine::Di::Ctor<Progress::DailyQuestProgressCounter&, Progress::AchievementProgressCounter&,
                         Config::AchievementsConfig&, Config::DailyQuestsConfig&>;
    EventsLogger(Progress::DailyQuestProgressCounter& daily,
                 Progress::AchievementProgressCounter& achievements,
                 Config::AchievementsConfig& achievementsConfig, Config::DailyQuestsConfig& dailyQuestsConfig)
        : _dailyQuestProgressCounter(daily), _achievementProgressCounter(achievements),
          _achievementsConfig(achievementsConfig), _dailyQuestsConfig(dailyQuestsConfig)
    {
    }

    void LogEvent(Config::EventType eventType) override { LogEventWithValue(eventType, 1); }
    void LogEventWithParameter(Config::EventType eventType, std::int32_t parameter) override;
    void LogEventWithValue(Config::EventType eventType, std::int32_t value) override;

private:
    // The daily tasks of the event type, each task once, in the order first found.
    std::vector<std::shared_ptr<const Config::TaskData>> DailyTasks(Config::EventType eventType) const;

    Progress::DailyQuestProgressCounter& _dailyQuestProgressCounter;
    Progress::AchievementProgressCounter& _achievementProgressCounter;
    Config::AchievementsConfig& _achievementsConfig;
    Config::DailyQuestsConfig& _dailyQuestsConfig;
};

} // namespace QuorvelCommon::Quest::EventsLogger
