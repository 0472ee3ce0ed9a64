/*
 * Holds a single saved flag that RateUsModel reads before prompting and sets after a rating;
 * DataContainer loads it and writes it back.
 */
#pragma once

#include "QuorvelCommon/SaveSystem/SaveableBase.h"

namespace QuorvelCommon::RateUs
{

// Whether the player has rated the application; once true it stays true.
class RateUsData : public SaveSystem::SaveableBase
{
public:
    // The save file is named after the class name taken from this, so changing that name would
    // leave an existing file unread.
    static constexpr SaveSystem::RecordTypeName TypeName{"QuorvelCommon.RateUs.RateUsData", "QuorvelCommon"};

    const SaveSystem::RecordTypeName& RecordType() const override { return TypeName; }
    void InitDefaultData() override { wasRated = false; }

    bool WasRated() const { return wasRated; }
    void MarkRated() { wasRated = true; }

protected:
    void SerializeMembers(SaveSystem::RecordArchive& archive) override
    {
        archive.Member("wasRated", wasRated);
    }

private:
    bool wasRated = false;
};

} // namespace QuorvelCommon::RateUs
