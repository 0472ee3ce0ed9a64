/*
 * Keeps parameters in a flat vector searched by name. Every insertion goes through Set, which
 * keeps names unique and preserves the order in which they first appeared. Output visits the
 * variant to give either JSON values or text.
 */
#include "Cobbler/Analytics/EventParameters.h"

#include <algorithm>
#include <charconv>

namespace Analytics
{

EventParameters::EventParameters(std::initializer_list<Entry> entries)
{
    // Repeated names collapse: a=1, b=2, a=3 ends as a=3, b=2.
    for (const auto& [name, value] : entries)
        Set(name, value);
}

void EventParameters::Set(const std::string& name, ParameterValue value)
{
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [&name](const Entry& entry) { return entry.first == name; });
    if (found != entries_.end())
        found->second = std::move(value);
    else
        entries_.emplace_back(name, std::move(value));
}

const ParameterValue* EventParameters::Find(const std::string& name) const
{
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [&name](const Entry& entry) { return entry.first == name; });
    // Points into the vector, so a later Set that adds a name can leave it dangling.
    return found == entries_.end() ? nullptr : &found->second;
}

nlohmann::ordered_json EventParameters::ToJson() const
{
    // Starting from an explicit object makes an empty set come out as {} instead of null.
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const auto& entry : entries_)
        std::visit(
            [&json, &name = entry.first](const auto& v)
            {
                if constexpr (!std::is_same_v<std::decay_t<decltype(v)>, std::monostate>)
                    json[name] = v;
            },
            entry.second);
    return json;
}

std::string EventParameters::ToText(const ParameterValue& value)
{
    return std::visit(
        [](const auto& v) -> std::string
        {
            using T = std::decay_t<decltype(v)>;
            // The types are told apart at compile time, and bool must be handled before the last
            // branch because std::to_chars does not accept it.
            if constexpr (std::is_same_v<T, std::monostate>)
                return "";
            else if constexpr (std::is_same_v<T, std::string>)
                return v;
            else if constexpr (std::is_same_v<T, bool>)
                return v ? "True" : "False";
            else
            {
                // 64 characters are ample for the shortest form of these number types, so the
                // error code is not checked. No terminator is written, hence the length taken from
                // result.ptr. A float 0.1 gives "0.1".
                char buffer[64];
                const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
                return std::string(buffer, result.ptr);
            }
        },
        value);
}

} // namespace Analytics
