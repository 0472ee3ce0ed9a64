#pragma once

#include "QuorvelCommon/Common/Types/SerializableDictionary.h"
#include "QuorvelCommon/Quest/Data/QuestData.h"
#include "QuorvelCommon/SaveSystem/SaveableBase.h"

#include <cstdint>

namespace QuorvelCommon::Quest::Data
{

// The daily quests of the current period (in the order drawn), those of the previous one, when the
// next draw is due (Unix seconds; 0 for a new player, so the first check draws) and the extra reward.
class DailyQuestData : public SaveSystem::SaveableBase
{
public:
    static constexpr SaveSystem::RecordTypeName TypeName{"QuorvelCommon.Quest.Scripts.Data.DailyQuestData",
                                                         "QuorvelCommon"};
    using Quests = Common::Types::SerializableDictionary<std::int32_t, QuestData>;

    const SaveSystem::RecordTypeName& RecordType() const override { return TypeName; }
    void InitDefaultData() override
    {
        ActiveQuests = Quests();
        ArchiveQuests = Quests();
    }

    // The extra reward of the current period has been claimed.
    bool GettingExtraReward = false;
    std::int32_t RefreshTime = 0;
    Quests ActiveQuests;
    Quests ArchiveQuests;
    // Index into DailyQuestsConfig::ExtraReward of the extra reward shown and paid next.
    std::int32_t ExtraRewardStep = 0;

protected:
    void SerializeMembers(SaveSystem::RecordArchive& archive) override
    {
        archive.Member("GettingExtraReward", GettingExtraReward);
        archive.Member("RefreshTime", RefreshTime);
        archive.Member("ActiveQuests", ActiveQuests);
        archive.Member("ArchiveQuests", ArchiveQuests);
        archive.Member("ExtraRewardStep", ExtraRewardStep);
    }
};

} // namespace QuorvelCommon::Quest::Data
