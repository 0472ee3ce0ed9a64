/*
 * Formats a task's description and answers questions about its parameters and stages.
 */
#include "QuorvelCommon/Quest/Quests/Config/TaskData.h"

#include <algorithm>
#include <stdexcept>

namespace QuorvelCommon::Quest::Config
{

std::string MetaData::FormatDescription(std::int32_t target) const
{
    std::string text = Description;
    const std::string value = std::to_string(target);
    // The search resumes after the inserted digits, so "{0} of {0}" with target 5 becomes "5 of
    // 5".
    for (auto at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + value.size()))
        text.replace(at, 3, value);
    return text;
}

bool TriggerData::ListsParameter(std::int32_t parameter) const
{
    // An absent list matches no parameter, just like an empty one.
    return Parameters && std::find(Parameters->begin(), Parameters->end(), parameter) != Parameters->end();
}

std::int32_t TaskData::TargetOfStage(std::int32_t stage) const
{
    if (ConditionData.empty())
        throw std::out_of_range("Task " + std::to_string(Id) + " has no conditions");
    const auto last = static_cast<std::int32_t>(ConditionData.size()) - 1;
    // With three conditions, stage 3 uses index 2 and stage -1 uses index 0.
    return ConditionData[static_cast<std::size_t>(std::clamp(stage, 0, last))].Value;
}

const RewardData& TaskData::RewardOfStage(std::int32_t stage) const
{
    // Unlike the target, the reward is not clamped. The negative test comes first because the cast
    // would turn -1 into a huge index.
    if (stage < 0 || static_cast<std::size_t>(stage) >= RewardData.size())
        throw std::out_of_range("Task " + std::to_string(Id) + " has no reward for stage " +
                                std::to_string(stage));
    return RewardData[static_cast<std::size_t>(stage)];
}

} // namespace QuorvelCommon::Quest::Config
