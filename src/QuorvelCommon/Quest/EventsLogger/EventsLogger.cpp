/*
 * Fans one event out to the two progress counters, achievements first and daily tasks second. The
 * configurations choose the tasks, and the counters decide how progress changes and when to
 * announce it.
 */
#include "QuorvelCommon/Quest/EventsLogger/EventsLogger.h"

#include <algorithm>

namespace QuorvelCommon::Quest::EventsLogger
{

std::vector<std::shared_ptr<const Config::TaskData>>
EventsLogger::DailyTasks(Config::EventType eventType) const
{
    std::vector<std::shared_ptr<const Config::TaskData>> found;
    if (!_dailyQuestsConfig.TryGetTasksByEventType(found, eventType))
        return {};
    std::vector<std::shared_ptr<const Config::TaskData>> unique;
    // Compares ids, not pointers: tasks found as 7, 9, 7 come out as 7, 9.
    for (auto& task : found)
        if (std::none_of(unique.begin(), unique.end(),
                         [&task](const auto& seen) { return seen->Id == task->Id; }))
            unique.push_back(std::move(task));
    return unique;
}

void EventsLogger::LogEventWithValue(Config::EventType eventType, std::int32_t value)
{
    const auto achievements = _achievementsConfig.GetAchievementsByType(eventType);
    // front() on an empty list is undefined, so this check must stay; the daily tasks below run
    // either way.
    if (!achievements.empty())
        _achievementProgressCounter.IncrementValue(achievements.front(), value);
    for (const auto& task : DailyTasks(eventType))
        _dailyQuestProgressCounter.IncrementValue(task, value);
}

void EventsLogger::LogEventWithParameter(Config::EventType eventType, std::int32_t parameter)
{
    // The parameter only selects tasks and is never added to progress; the amount is a fixed 1.
    for (const auto& achievement : _achievementsConfig.GetAchievementsByType(eventType))
        if (achievement->TriggerData.ListsParameter(parameter))
            _achievementProgressCounter.IncrementValue(achievement, 1);
    for (const auto& task : DailyTasks(eventType))
        if (task->TriggerData.ListsParameter(parameter))
            _dailyQuestProgressCounter.IncrementValue(task, 1);
}

} // namespace QuorvelCommon::Quest::EventsLogger
