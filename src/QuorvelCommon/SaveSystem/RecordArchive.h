#pragma once

#include "QuorvelCommon/Common/Types/SerializableDictionaryBase.h"
#include "QuorvelCommon/SaveSystem/RecordFormatError.h"
#include "QuorvelCommon/SaveSystem/RecordTextWriter.h"
#include "QuorvelCommon/SaveSystem/RecordTypeName.h"

#include <charconv>
#include <concepts>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>

namespace QuorvelCommon::SaveSystem
{

class RecordArchive;

// A plain object held inside a record (for example a dictionary value): it names its type and lists
// its members, and is created anew whenever it is read.
template <class T>
concept NestedRecord = std::default_initializable<T> && requires(T& object, RecordArchive& archive)
{
    {
        T::TypeName
        } -> std::convertible_to<RecordTypeName>;
    object.SerializeMembers(archive);
};

template <class T>
concept RecordDictionary = std::derived_from<T, Common::Types::SerializableDictionaryBase<>> && requires
{
    typename T::KeyType;
    typename T::ValueType;
};

// One walk over a record's members serves both directions: a record lists its members once, in file
// order, and the archive either writes them or reads them from a parsed file. Reading applies only
// the members the file holds; members the record lacks are ignored; a value of the wrong kind is a
// RecordFormatError.
class RecordArchive
{
public:
    explicit RecordArchive(RecordTextWriter& writer) : writer_(&writer) {}
    explicit RecordArchive(const nlohmann::ordered_json& object) : object_(&object) {}

    template <class T> void Member(std::string_view name, T& value)
    {
        if (writer_ != nullptr)
        {
            writer_->Key(name);
            Write(value);
            return;
        }
        const auto found = object_->find(name);
        if (found != object_->end())
            Read(*found, value, name);
    }

    // A member that is written for readers of the file but never read back.
    template <class T> void WriteOnly(std::string_view name, const T& value)
    {
        if (writer_ == nullptr)
            return;
        writer_->Key(name);
        Write(value);
    }

    // Writes an object of the given type: "$type" first, then what members writes.
    template <class Members>
    static void WriteObject(RecordTextWriter& writer, const RecordTypeName& type, Members&& members)
    {
        writer.BeginObject();
        writer.Key("$type");
        writer.String(type.Qualified());
        RecordArchive archive(writer);
        members(archive);
        writer.EndObject();
    }

    // The "$type" name of a value type, as nested objects and dictionaries spell it.
    template <class T> static std::string TypeNameOf()
    {
        if constexpr (std::is_same_v<T, std::string>)
            return "String";
        else if constexpr (std::is_same_v<T, bool>)
            return "Boolean";
        else if constexpr (std::is_same_v<T, std::int32_t>)
            return "Int32";
        else if constexpr (std::is_same_v<T, std::int64_t>)
            return "Int64";
        else if constexpr (std::is_same_v<T, double>)
            return "Double";
        else if constexpr (NestedRecord<T>)
            return std::string(RecordTypeName(T::TypeName).fullName);
        else
        {
            static_assert(RecordDictionary<T>, "unsupported record member type");
            return "QuorvelCommon.Common.Types.SerializableDictionary<" + TypeNameOf<typename T::KeyType>() +
                   ", " + TypeNameOf<typename T::ValueType>() + ">";
        }
    }

    template <class T> static const std::string& QualifiedTypeNameOf()
    {
        static const std::string name = []
        {
            if constexpr (NestedRecord<T>)
                return RecordTypeName(T::TypeName).Qualified();
            else
                return TypeNameOf<T>() + ", QuorvelCommon";
        }();
        return name;
    }

private:
    using Json = nlohmann::ordered_json;

    void Write(const std::string& value) { writer_->String(value); }
    void Write(bool value) { writer_->Boolean(value); }
    void Write(std::int32_t value) { writer_->Integer(value); }
    void Write(std::int64_t value) { writer_->Integer(value); }
    void Write(double value) { writer_->Double(value); }

    template <RecordDictionary T> void Write(const T& dictionary)
    {
        writer_->BeginObject();
        writer_->Key("$type");
        writer_->String(QualifiedTypeNameOf<T>());
        for (const auto& [key, value] : dictionary)
        {
            if constexpr (std::is_same_v<typename T::KeyType, std::string>)
                writer_->Key(key);
            else
            {
                char buffer[24];
                const auto result = std::to_chars(buffer, buffer + sizeof buffer, key);
                writer_->Key(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
            }
            Write(value);
        }
        writer_->EndObject();
    }

    template <NestedRecord T> void Write(const T& object)
    {
        writer_->BeginObject();
        writer_->Key("$type");
        writer_->String(QualifiedTypeNameOf<T>());
        // Writing never changes the object; the member list is shared with reading.
        const_cast<T&>(object).SerializeMembers(*this);
        writer_->EndObject();
    }

    [[noreturn]] static void Fail(std::string_view name, std::string_view expected, const Json& found);

    static void Read(const Json& json, std::string& value, std::string_view name);
    static void Read(const Json& json, bool& value, std::string_view name);
    static void Read(const Json& json, std::int32_t& value, std::string_view name);
    static void Read(const Json& json, std::int64_t& value, std::string_view name);
    static void Read(const Json& json, double& value, std::string_view name);

    template <class Key> static Key ReadKey(const std::string& text, std::string_view name)
    {
        if constexpr (std::is_same_v<Key, std::string>)
            return text;
        else
        {
            Key key{};
            const auto result = std::from_chars(text.data(), text.data() + text.size(), key);
            if (result.ec != std::errc() || result.ptr != text.data() + text.size())
                throw RecordFormatError("\"" + std::string(name) + "\": the key \"" + text +
                                        "\" is not a decimal integer in range");
            return key;
        }
    }

    // Entries are set into the existing dictionary key by key; entries only it holds stay.
    template <RecordDictionary T> static void Read(const Json& json, T& dictionary, std::string_view name)
    {
        if (!json.is_object())
            Fail(name, "an object", json);
        for (auto entry = json.begin(); entry != json.end(); ++entry)
        {
            if (entry.key() == "$type")
                continue;
            auto key = ReadKey<typename T::KeyType>(entry.key(), name);
            typename T::ValueType value{};
            Read(entry.value(), value, entry.key());
            dictionary.Set(key, std::move(value));
        }
    }

    template <NestedRecord T> static void Read(const Json& json, T& object, std::string_view name)
    {
        if (!json.is_object())
            Fail(name, "an object", json);
        if (const auto type = json.find("$type"); type != json.end())
        {
            if (!type->is_string() || type->get_ref<const std::string&>() != QualifiedTypeNameOf<T>())
                throw RecordFormatError("\"" + std::string(name) + "\": the object's \"$type\" is not \"" +
                                        QualifiedTypeNameOf<T>() + "\"");
        }
        object = T{};
        RecordArchive archive(json);
        object.SerializeMembers(archive);
    }

    RecordTextWriter* writer_ = nullptr;
    const Json* object_ = nullptr;
};

} // namespace QuorvelCommon::SaveSystem
