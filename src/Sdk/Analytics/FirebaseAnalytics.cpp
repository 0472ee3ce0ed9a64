/*
 * Checks an event against the naming and size limits and records it either way: with its
 * parameters when it passes, or as a rejection with the reason. Validate stops at the first broken
 * rule, so a rejection gives a single reason. It is static and changes nothing, so callers can
 * also ask beforehand.
 */
#include "Sdk/Analytics/FirebaseAnalytics.h"

#include "Engine/UI/Utf8.h"

namespace Sdk::Analytics
{
namespace
{
bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}
} // namespace

FirebaseAnalytics::FirebaseAnalytics() : recorder_("firebase") {}

bool FirebaseAnalytics::IsValidName(const std::string& name)
{
    // The empty test has to come first, since front() on an empty string is undefined. "level_up"
    // passes, while "_level" and "1st" fail on their first character.
    if (name.empty() || name.size() > MaxNameLength || !IsLetter(name.front()))
        return false;
    for (char c : name)
        if (!IsLetter(c) && !IsDigit(c) && c != '_')
            return false;
    return true;
}

std::optional<std::string> FirebaseAnalytics::Validate(const std::string& name,
                                                       const std::vector<FirebaseParameter>& parameters)
{
    if (!IsValidName(name))
        return "event name must be 1 to 40 letters, digits or underscores, starting with a letter";
    if (parameters.size() > MaxParameters)
        return "more than 25 parameters";
    for (const auto& parameter : parameters)
    {
        if (!IsValidName(parameter.name))
            return "parameter name \"" + parameter.name +
                   "\" must be 1 to 40 letters, digits or underscores, starting with a letter";
        // Length is counted after decoding, not in bytes: 100 two-byte letters take 200 bytes and
        // still pass.
        if (const auto* text = std::get_if<std::string>(&parameter.value);
            text && Engine::UI::Utf8::Decode(*text).size() > MaxStringValueLength)
            return "value of \"" + parameter.name + "\" is longer than 100 characters";
    }
    return std::nullopt;
}

void FirebaseAnalytics::LogEvent(const std::string& name, const std::vector<FirebaseParameter>& parameters)
{
    if (const auto reason = Validate(name, parameters))
    {
        recorder_.Record({{"rejected", name}, {"reason", *reason}});
        return;
    }
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    // Parameters that share a name collapse into one key and the last value wins, though each
    // counts toward the limit in Validate.
    for (const auto& parameter : parameters)
        std::visit([&](const auto& value) { params[parameter.name] = value; }, parameter.value);
    recorder_.Record({{"name", name}, {"params", params}});
}

} // namespace Sdk::Analytics
