/*
 * Finds and creates achievement entries inside the saved record, so writes through the returned
 * pointer or reference land in the data to be saved.
 */
#include "QuorvelCommon/Quest/Providers/AchievementDataProvider.h"

#include <stdexcept>
#include <string>

namespace QuorvelCommon::Quest::Providers
{

Data::AchievementData* AchievementDataProvider::TryGetAchievement(std::int32_t achievementId) const
{
    auto& entries = Record().Achievements();
    return entries.ContainsKey(achievementId) ? &entries.At(achievementId) : nullptr;
}

Data::AchievementData& AchievementDataProvider::AddAchievement(std::int32_t achievementId,
                                                               const Data::AchievementData& data)
{
    auto& entries = Record().Achievements();
    // Checked before Add, so progress already saved under this id stays untouched.
    if (entries.ContainsKey(achievementId))
        throw std::invalid_argument("Achievement : " + std::to_string(achievementId) + " already exist");
    entries.Add(achievementId, data);
    // Returns the stored entry, not the argument, so the caller's later changes reach the record.
    return entries.At(achievementId);
}

} // namespace QuorvelCommon::Quest::Providers
