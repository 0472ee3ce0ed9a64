#pragma once

#include "QuorvelCommon/SaveSystem/RecordArchive.h"
#include "QuorvelCommon/SaveSystem/RecordTypeName.h"

#include <string>
#include <string_view>

namespace QuorvelCommon::SaveSystem
{

// Base of every record that survives a restart. A record names its type (static TypeName, returned by
// RecordType()), sets its defaults in InitDefaultData() and lists its members, fields first and then
// properties, each group in declaration order, in SerializeMembers().
class SaveableBase
{
public:
    virtual ~SaveableBase() = default;

    virtual void InitDefaultData() {}
    virtual const RecordTypeName& RecordType() const = 0;

    // The record's file text.
    std::string SerializeData() const;

    // Applies a file text onto this object: members the text lacks keep their values, members the
    // record lacks are ignored, the root "$type" is not checked. Throws RecordFormatError when the
    // text is not JSON or not of the record's shape; the object may then be partly applied.
    void PopulateFrom(std::string_view text);

protected:
    SaveableBase() = default;
    SaveableBase(const SaveableBase&) = default;
    SaveableBase& operator=(const SaveableBase&) = default;

    virtual void SerializeMembers(RecordArchive& archive) = 0;
};

} // namespace QuorvelCommon::SaveSystem
