// Feeds arbitrary text to the save-file reader of every record shape: it must reject or accept the
// text without crashing or hanging, and whatever it accepts must be written so that reading the
// written text back gives the very same file.
#include "QuorvelCommon/SaveSystem/RecordFormatError.h"
#include "QuorvelCommon/SaveSystem/SampleRecord.h"
#include "QuorvelCommon/UserProfile/UserData.h"
#include "QuorvelCommon/UserProfile/UserInventory.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace
{
template <class Record> void Check(std::string_view text)
{
    Record record;
    record.InitDefaultData();
    try
    {
        record.PopulateFrom(text);
    }
    catch (const QuorvelCommon::SaveSystem::RecordFormatError&)
    {
        return;
    }
    const std::string written = record.SerializeData();
    Record reread;
    reread.InitDefaultData();
    reread.PopulateFrom(written); // a RecordFormatError here escapes and fails the run
    if (reread.SerializeData() != written)
        __builtin_trap();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Check<QuorvelCommon::UserProfile::UserInventory>(text);
    Check<QuorvelCommon::UserProfile::UserData>(text);
    Check<QuorvelCommonTests::SampleRecord>(text);
    return 0;
}
