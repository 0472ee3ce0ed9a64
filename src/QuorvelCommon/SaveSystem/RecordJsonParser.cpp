#include "QuorvelCommon/SaveSystem/RecordJsonParser.h"

#include "QuorvelCommon/SaveSystem/RecordFormatError.h"

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace QuorvelCommon::SaveSystem
{
namespace
{
using Json = nlohmann::ordered_json;
// The ordered object's storage: members in file order, appended without a search.
using MemberList = std::vector<std::pair<const std::string, Json>>;

// Builds the tree from the parser's events without recursion, so deep nesting costs heap, not stack.
class TreeBuilder
{
public:
    using number_integer_t = Json::number_integer_t;
    using number_unsigned_t = Json::number_unsigned_t;
    using number_float_t = Json::number_float_t;
    using string_t = Json::string_t;
    using binary_t = Json::binary_t;

    bool null() { return Place(nullptr); }
    bool boolean(bool value) { return Place(value); }
    bool number_integer(number_integer_t value) { return Place(value); }
    bool number_unsigned(number_unsigned_t value) { return Place(value); }
    bool number_float(number_float_t value, const string_t&) { return Place(value); }
    bool string(string_t& value) { return Place(std::move(value)); }
    bool binary(binary_t& value) { return Place(Json::binary(std::move(value))); }

    bool start_object(std::size_t) { return Open(Json::object()); }
    bool start_array(std::size_t) { return Open(Json::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(string_t& name)
    {
        Container& object = open_.back();
        MemberList& members = *object.value->get_ptr<Json::object_t*>();
        const auto [found, added] = object.positions.try_emplace(name, members.size());
        if (added)
            members.emplace_back(std::move(name), nullptr);
        slot_ = &members[found->second].second;
        *slot_ = nullptr; // a repeated name: the later value replaces the earlier one
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const Json::exception& error)
    {
        throw RecordFormatError(std::string("unreadable JSON: ") + error.what());
    }

    Json TakeRoot() { return std::move(root_); }

private:
    struct Container
    {
        Json* value;
        std::unordered_map<std::string, std::size_t> positions; // member name to index, objects only
    };

    // Where a finished value goes: the root, the end of the open array, or the member just named.
    // Pointers into a parent stay valid while a child is open: siblings only follow once it closes.
    Json& Add(Json value)
    {
        if (open_.empty())
        {
            root_ = std::move(value);
            return root_;
        }
        Json& parent = *open_.back().value;
        if (parent.is_array())
        {
            auto& items = *parent.get_ptr<Json::array_t*>();
            items.push_back(std::move(value));
            return items.back();
        }
        *slot_ = std::move(value);
        return *slot_;
    }

    bool Place(Json value)
    {
        Add(std::move(value));
        return true;
    }

    bool Open(Json empty)
    {
        Json& added = Add(std::move(empty));
        open_.push_back({&added, {}});
        return true;
    }

    bool Close()
    {
        open_.pop_back();
        return true;
    }

    Json root_;
    std::vector<Container> open_;
    Json* slot_ = nullptr;
};
} // namespace

nlohmann::ordered_json RecordJsonParser::Parse(std::string_view text)
{
    TreeBuilder builder;
    try
    {
        Json::sax_parse(text.begin(), text.end(), &builder);
    }
    catch (const Json::exception& error)
    {
        throw RecordFormatError(std::string("unreadable JSON: ") + error.what());
    }
    return builder.TakeRoot();
}

} // namespace QuorvelCommon::SaveSystem
