#pragma once

#include "Engine/Di/Ctor.h"
#include "QuorvelCommon/Quest/Data/DailyQuestData.h"
#include "QuorvelCommon/Quest/Quests/Config/DailyQuestsConfig.h"
#include "QuorvelCommon/SaveSystem/DataContainer.h"

#include <cstdint>

namespace QuorvelCommon::Quest::Providers
{

// The saved daily quests, fetched from the save container on every call.
class DailyQuestsDataProvider
{
public:
    using Dependencies = Engine::Di::Ctor<SaveSystem::DataContainer&, Config::DailyQuestsConfig&>;
    DailyQuestsDataProvider(SaveSystem::DataContainer& data, Config::DailyQuestsConfig& config)
        : data_(data), config_(config)
    {
    }

    Data::DailyQuestData& Record() const { return data_.GetData<Data::DailyQuestData>(); }

    // The saved quest when it is active (the archive is never searched), or null.
    Data::QuestData* TryGetDailyQuest(std::int32_t questId) const;
    // Marks an active, unclaimed quest claimed; the progress is not looked at.
    bool TryGetReward(std::int32_t questId);
    // Marks the period's extra reward claimed and moves on to the next one of the cycle; the
    // completed quests are not looked at.
    bool TryGetExtraReward();

private:
    SaveSystem::DataContainer& data_;
    Config::DailyQuestsConfig& config_;
};

} // namespace QuorvelCommon::Quest::Providers
