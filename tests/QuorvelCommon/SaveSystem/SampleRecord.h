/*
 * Supplies the sample types that the save tests write and read. SampleRecord is the top-level
 * record and holds SampleProgress objects as dictionary values. Both name themselves through
 * TypeName and list their members in SerializeMembers, which serves writing and reading alike.
 */
#pragma once

#include "QuorvelCommon/Common/Types/SerializableDictionary.h"
#include "QuorvelCommon/SaveSystem/SaveableBase.h"

#include <cstdint>
#include <string>

namespace QuorvelCommonTests
{

// A nested plain object of the kind quest progress uses.
struct SampleProgress
{
    static constexpr QuorvelCommon::SaveSystem::RecordTypeName TypeName{"QuorvelCommonTests.SampleProgress",
                                                                        "QuorvelCommonTests"};
    std::int32_t Value = 0;
    bool Done = false;

    void SerializeMembers(QuorvelCommon::SaveSystem::RecordArchive& archive)
    {
        archive.Member("Value", Value);
        archive.Member("Done", Done);
    }
    bool operator==(const SampleProgress&) const = default;
};

// A record with every kind of member the save files hold; its defaults fill the dictionary, so that
// reading can be seen to merge into them.
class SampleRecord : public QuorvelCommon::SaveSystem::SaveableBase
{
public:
    static constexpr QuorvelCommon::SaveSystem::RecordTypeName TypeName{"QuorvelCommonTests.SampleRecord",
                                                                        "QuorvelCommonTests"};

    const QuorvelCommon::SaveSystem::RecordTypeName& RecordType() const override { return TypeName; }
    // Clearing the dictionary before filling it makes a repeated call end with key 1 alone.
    void InitDefaultData() override
    {
        text = "default";
        count = 5;
        stamp = 0;
        flag = false;
        ratio = 0.5;
        progress.Clear();
        progress.Set(1, SampleProgress{10, false});
    }

    // Starts different from the text InitDefaultData sets, so a record without its defaults is
    // recognisable.
    std::string text = "unset";
    std::int32_t count = 0;
    std::int64_t stamp = 0;
    bool flag = false;
    double ratio = 0;
    QuorvelCommon::Common::Types::SerializableDictionary<std::int32_t, SampleProgress> progress;

protected:
    void SerializeMembers(QuorvelCommon::SaveSystem::RecordArchive& archive) override
    {
        // The order of these calls is the order of the members in the text.
        archive.Member("text", text);
        archive.Member("count", count);
        archive.Member("stamp", stamp);
        archive.Member("flag", flag);
        archive.Member("ratio", ratio);
        archive.Member("progress", progress);
        // Writes flag a second time under another name; IsFlagged in the text has no effect on
        // flag when read.
        archive.WriteOnly("IsFlagged", flag);
    }
};

} // namespace QuorvelCommonTests
