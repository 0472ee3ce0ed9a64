#pragma once

#include "Engine/Di/Ctor.h"
#include "QuorvelCommon/Quest/Data/AchievementsData.h"
#include "QuorvelCommon/SaveSystem/DataContainer.h"

#include <cstdint>

namespace QuorvelCommon::Quest::Providers
{

// The saved achievement entries, fetched from the save container on every call.
class AchievementDataProvider
{
public:
    using Dependencies = Engine::Di::Ctor<SaveSystem::DataContainer&>;
    explicit AchievementDataProvider(SaveSystem::DataContainer& data) : data_(data) {}

    // The very entry the saved record holds, or null.
    Data::AchievementData* TryGetAchievement(std::int32_t achievementId) const;
    // Throws std::invalid_argument "Achievement : <id> already exist" when the id has an entry.
    Data::AchievementData& AddAchievement(std::int32_t achievementId, const Data::AchievementData& data);

private:
    Data::AchievementsData& Record() const { return data_.GetData<Data::AchievementsData>(); }

    SaveSystem::DataContainer& data_;
};

} // namespace QuorvelCommon::Quest::Providers
