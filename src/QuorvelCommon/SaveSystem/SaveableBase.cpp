/*
 * Converts a record to and from its file text through the one member list that SerializeMembers
 * gives. SerializeData runs it with a writing archive, PopulateFrom with a reading one over the
 * parsed tree.
 */
#include "QuorvelCommon/SaveSystem/SaveableBase.h"

#include "Engine/IO/JsonError.h"
#include "Engine/IO/JsonReader.h"
#include "QuorvelCommon/SaveSystem/RecordFormatError.h"

#include <nlohmann/json.hpp>

namespace QuorvelCommon::SaveSystem
{

std::string SaveableBase::SerializeData() const
{
    RecordTextWriter writer;
    // Writing never changes the record; the member list is shared with reading.
    auto& self = const_cast<SaveableBase&>(*this);
    RecordArchive::WriteObject(writer, RecordType(),
                               [&self](RecordArchive& archive) { self.SerializeMembers(archive); });
    return writer.TakeText();
}

void SaveableBase::PopulateFrom(std::string_view text)
{
    nlohmann::ordered_json root;
    try
    {
        root = Engine::IO::JsonReader::Parse(text);
    }
    catch (const Engine::IO::JsonError& error)
    {
        // Translated so that callers see unreadable text and a wrong shape as the same error type.
        throw RecordFormatError(std::string("unreadable JSON: ") + error.what());
    }
    if (!root.is_object())
        throw RecordFormatError(std::string("expected a JSON object, found ") + root.type_name());
    // The archive keeps only a pointer to root, which must outlive it. Members are assigned in
    // list order, so those before a refused value have already changed when the error is thrown.
    RecordArchive archive(root);
    SerializeMembers(archive);
}

} // namespace QuorvelCommon::SaveSystem
