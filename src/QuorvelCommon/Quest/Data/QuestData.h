#pragma once

#include "QuorvelCommon/SaveSystem/RecordArchive.h"

#include <cstdint>

namespace QuorvelCommon::Quest::Data
{

// Saved progress of one daily quest; GettingReward: its reward has been claimed.
struct QuestData
{
    static constexpr SaveSystem::RecordTypeName TypeName{"QuorvelCommon.Quest.Scripts.Data.QuestData",
                                                         "QuorvelCommon"};

    std::int32_t Progress = 0;
    bool GettingReward = false;

    void SerializeMembers(SaveSystem::RecordArchive& archive)
    {
        archive.Member("Progress", Progress);
        archive.Member("GettingReward", GettingReward);
    }
};

} // namespace QuorvelCommon::Quest::Data
