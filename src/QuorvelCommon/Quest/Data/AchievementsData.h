/*
 * Keeps achievement progress as one record of the save. The save system identifies it through
 * RecordType, gives it an empty start through InitDefaultData and reads or writes it through
 * SerializeMembers, while quest code edits the entries in place.
 */
#pragma once

#include "QuorvelCommon/Common/Types/SerializableDictionary.h"
#include "QuorvelCommon/Quest/Data/AchievementData.h"
#include "QuorvelCommon/SaveSystem/SaveableBase.h"

#include <cstdint>

namespace QuorvelCommon::Quest::Data
{

// Every achievement's saved progress by task id; an entry appears with the first event that counts.
class AchievementsData : public SaveSystem::SaveableBase
{
public:
    static constexpr SaveSystem::RecordTypeName TypeName{"QuorvelCommon.Quest.Scripts.Data.AchievementsData",
                                                         "QuorvelCommon"};
    using Entries = Common::Types::SerializableDictionary<std::int32_t, AchievementData>;

    const SaveSystem::RecordTypeName& RecordType() const override { return TypeName; }
    void InitDefaultData() override { achievements_ = Entries(); }

    // Hands out the live map, not a copy, so a change to an entry is a change to the record that
    // gets saved.
    Entries& Achievements() { return achievements_; }
    const Entries& Achievements() const { return achievements_; }

protected:
    void SerializeMembers(SaveSystem::RecordArchive& archive) override
    {
        archive.Member("Achievements", achievements_);
    }

private:
    Entries achievements_;
};

} // namespace QuorvelCommon::Quest::Data
