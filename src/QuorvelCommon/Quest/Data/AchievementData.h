#pragma once

#include "QuorvelCommon/SaveSystem/RecordArchive.h"

#include <cstdint>

namespace QuorvelCommon::Quest::Data
{

// Saved progress of one achievement. Stage is how many stages are claimed, so also the index of the
// current one; Value is the progress within it. OldValue is kept for the file and never changed.
struct AchievementData
{
    static constexpr SaveSystem::RecordTypeName TypeName{"QuorvelCommon.Quest.Scripts.Data.AchievementData",
                                                         "QuorvelCommon"};

    std::int32_t Value = 0;
    std::int32_t OldValue = 0;
    std::int32_t Stage = 0;

    void SerializeMembers(SaveSystem::RecordArchive& archive)
    {
        archive.Member("Value", Value);
        archive.Member("OldValue", OldValue);
        archive.Member("Stage", Stage);
    }
};

} // namespace QuorvelCommon::Quest::Data
