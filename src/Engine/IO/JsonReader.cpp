/*
 * Parses JSON text into an ordered tree, building it from parser events rather than with the
 * library's own tree builder. Open containers wait on a stack; a finished value goes to the
 * innermost one, or becomes the root when none is open. Closing a container turns it into a value
 * that is placed in its parent the same way. An event that returns false stops the parse, and the
 * stored error text then becomes a JsonError.
 */
#include "Engine/IO/JsonReader.h"

#include "Engine/IO/JsonError.h"

#include <deque>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine::IO
{
namespace
{
using Json = nlohmann::ordered_json;

// Builds the tree from the parser's events. The parser itself keeps its nesting on the heap; the
// builder does too, and it only ever moves finished values, so no step recurses per level.
class TreeBuilder
{
public:
    using number_integer_t = Json::number_integer_t;
    using number_unsigned_t = Json::number_unsigned_t;
    using number_float_t = Json::number_float_t;
    using string_t = Json::string_t;
    using binary_t = Json::binary_t;

    explicit TreeBuilder(std::size_t maxDepth) : maxDepth_(maxDepth) {}

    bool null() { return Place(nullptr); }
    bool boolean(bool value) { return Place(value); }
    bool number_integer(number_integer_t value) { return Place(value); }
    bool number_unsigned(number_unsigned_t value) { return Place(value); }
    bool number_float(number_float_t value, const string_t&) { return Place(value); }
    bool string(string_t& value) { return Place(std::move(value)); }
    bool binary(binary_t& value) { return Place(Json::binary(std::move(value))); }

    bool start_object(std::size_t) { return Open(true); }
    bool start_array(std::size_t) { return Open(false); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(string_t& name)
    {
        // Kept in the container itself, so the name survives while a nested value is built on the
        // levels above it.
        open_.back().key = std::move(name);
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const Json::exception& error)
    {
        // Returning false instead of throwing makes sax_parse return false, and Parse raises the
        // error.
        error_ = error.what();
        return false;
    }

    const std::string& Error() const { return error_; }
    Json TakeRoot() { return std::move(root_); }

private:
    // An object or array still open. Members are staged with mutable names so that growing the list
    // moves them; the tree's own member list (const names) would copy every earlier member instead.
    struct Container
    {
        bool isObject = false;
        std::vector<Json> items;
        std::vector<std::pair<std::string, Json>> members;
        std::unordered_map<std::string, std::size_t> positions;
        std::string key;
    };

    bool Place(Json value)
    {
        if (open_.empty())
        {
            root_ = std::move(value);
            return true;
        }
        Container& parent = open_.back();
        if (!parent.isObject)
        {
            parent.items.push_back(std::move(value));
            return true;
        }
        // The name is copied into the index, so it can still be moved into the member list. For
        // {"a":1,"b":2,"a":3} the second "a" finds position 0 and replaces the value there, giving
        // a = 3, b = 2.
        const auto [found, added] = parent.positions.try_emplace(parent.key, parent.members.size());
        if (added)
            parent.members.emplace_back(std::move(parent.key), std::move(value));
        else
            parent.members[found->second].second = std::move(value);
        return true;
    }

    bool Open(bool isObject)
    {
        // Checked before the level is added: with maxDepth 2, [[1]] passes, while the third
        // bracket of [[[1]]] finds two levels open and is refused. With 0, only plain values are
        // accepted.
        if (open_.size() >= maxDepth_)
        {
            error_ = "nested deeper than " + std::to_string(maxDepth_) + " levels";
            return false;
        }
        open_.emplace_back().isObject = isObject;
        return true;
    }

    bool Close()
    {
        Container& done = open_.back();
        Json value;
        if (done.isObject)
        {
            value = Json::object();
            // Appends straight to the underlying list, skipping the search for an equal name on
            // each insert. This relies on Place having already merged repeated names.
            auto& members = *value.get_ptr<Json::object_t*>();
            members.reserve(done.members.size());
            for (auto& [name, member] : done.members)
                members.emplace_back(std::move(name), std::move(member));
        }
        else
        {
            value = Json::array();
            *value.get_ptr<Json::array_t*>() = std::move(done.items);
        }
        // The contents must be moved out first, since popping destroys what done refers to. It
        // must also come before Place, so that the parent is the innermost container again.
        open_.pop_back();
        return Place(std::move(value));
    }

    std::size_t maxDepth_;
    Json root_;
    std::deque<Container> open_; // a deque: opening a level never moves the levels below it
    std::string error_;
};
} // namespace

nlohmann::ordered_json JsonReader::Parse(std::string_view text, std::size_t maxDepth)
{
    // Checked before parsing so that the message can give the offset of the first NUL.
    if (const auto nul = text.find('\0'); nul != std::string_view::npos)
        throw JsonError("a NUL byte at offset " + std::to_string(nul));
    TreeBuilder builder(maxDepth);
    bool parsed = false;
    try
    {
        parsed = Json::sax_parse(text.begin(), text.end(), &builder);
    }
    catch (const Json::exception& error)
    {
        throw JsonError(error.what());
    }
    // The builder's text says why it stopped, such as the depth limit or a syntax error; the
    // fallback covers a stop without one.
    if (!parsed)
        throw JsonError(builder.Error().empty() ? "not JSON" : builder.Error());
    return builder.TakeRoot();
}

} // namespace Engine::IO
