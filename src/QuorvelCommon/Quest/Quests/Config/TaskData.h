#pragma once

#include "QuorvelCommon/Quest/Quests/Config/EventType.h"
#include "QuorvelCommon/Quest/Quests/Config/RewardData.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace QuorvelCommon::Quest::Config
{

struct MetaData
{
    std::string Name;
    // A composite format whose "{0}" receives the current target.
    std::string Description;

    std::string FormatDescription(std::int32_t target) const;
};

struct TriggerData
{
    Config::EventType EventType = EventType::CompleteAchievement;
    // An event's value replaces the progress instead of adding to it.
    bool Rewrite = false;
    // The parameters that count for events logged with a parameter; absent for tasks that take none.
    std::optional<std::vector<std::int32_t>> Parameters;

    bool ListsParameter(std::int32_t parameter) const;
};

struct ConditionData
{
    std::int32_t Value = 0;
};

// A daily quest reads only its first condition and reward; an achievement has one stage per
// condition, stage i with ConditionData[i] and RewardData[i].
struct TaskData
{
    std::int32_t Id = 0;
    Config::MetaData MetaData;
    Config::TriggerData TriggerData;
    std::vector<Config::ConditionData> ConditionData;
    std::vector<Config::RewardData> RewardData;

    // The target of a stage, the index clamped to the stages there are (a complete achievement
    // measures against its last stage). Throws std::out_of_range for a task without conditions.
    std::int32_t TargetOfStage(std::int32_t stage) const;
    // The reward of a stage; throws std::out_of_range when the task has none for it.
    const Config::RewardData& RewardOfStage(std::int32_t stage) const;
};

} // namespace QuorvelCommon::Quest::Config
