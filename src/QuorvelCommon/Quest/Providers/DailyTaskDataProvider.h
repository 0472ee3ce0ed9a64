#pragma once

#include "Engine/Di/Ctor.h"
#include "QuorvelCommon/Quest/Data/DailyQuestData.h"
#include "QuorvelCommon/Quest/Quests/Config/DailyQuestsConfig.h"
#include "QuorvelCommon/Utils/RandomSource.h"

#include <memory>
#include <vector>

namespace QuorvelCommon::Quest::Providers
{

// Draws a new set of daily quests from the weighted categories. The random source is the one bound
// in the container (seeded: a replayable draw), else the shared one.
class DailyTaskDataProvider
{
public:
    // Passes over one category before a draw is given up as impossible (weights that can never
    // reach the remaining tasks).
    static constexpr int MaxPassesPerTask = 10000;

    using Dependencies = Engine::Di::Ctor<Config::DailyQuestsConfig&, Utils::RandomSource*>;
    DailyTaskDataProvider(Config::DailyQuestsConfig& config, Utils::RandomSource* random)
        : config_(config), random_(random != nullptr ? *random : Utils::RandomSource::Shared())
    {
    }

    // A fresh QuestData for every task of a new draw, category by category in the order drawn.
    // Throws std::logic_error "Not enough tasks in the category" when a category cannot fill its
    // draw, and the dictionary's duplicate-key error when two categories pick the same task.
    // archiveQuests is the set being replaced; it does not change the draw.
    Data::DailyQuestData::Quests GetTasks(const Data::DailyQuestData::Quests* archiveQuests);

    // One pass over a category for the number r (from [1, total weight]): the task of the first entry
    // whose running weight reaches r, or of the first entry after it not yet chosen; null when the walk
    // ends without one.
    static std::shared_ptr<const Config::TaskData>
    PickInPass(const Config::CategoryData& category,
               const std::vector<std::shared_ptr<const Config::TaskData>>& chosen, double r);

private:
    Config::DailyQuestsConfig& config_;
    Utils::RandomSource& random_;
};

} // namespace QuorvelCommon::Quest::Providers
