#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Analytics
{

// A boxed parameter value; monostate is "nothing".
using ParameterValue =
    std::variant<std::monostate, std::string, std::int32_t, std::int64_t, float, double, bool>;

// The parameters of one event: names to values in the order they were first set. Setting a name
// again replaces its value where it stands.
class EventParameters
{
public:
    using Entry = std::pair<std::string, ParameterValue>;

    EventParameters() = default;
    EventParameters(std::initializer_list<Entry> entries);

    void Set(const std::string& name, ParameterValue value);
    const ParameterValue* Find(const std::string& name) const;

    std::size_t Size() const { return entries_.size(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    // A JSON object in the same order; values that are nothing are left out.
    nlohmann::ordered_json ToJson() const;
    // The value as text: numbers in their shortest form, booleans as True/False.
    static std::string ToText(const ParameterValue& value);

    bool operator==(const EventParameters&) const = default;

private:
    std::vector<Entry> entries_;
};

} // namespace Analytics
