#pragma once

#include "Engine/Di/Ctor.h"
#include "QuorvelCommon/Quest/Data/DailyQuestData.h"
#include "QuorvelCommon/Quest/Quests/Config/DailyQuestsConfig.h"
#include "QuorvelCommon/Utils/RandomSource.h"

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

private:
    Config::DailyQuestsConfig& config_;
    Utils::RandomSource& random_;
};

} // namespace QuorvelCommon::Quest::Providers
