/*
 * Turns JSON text into a map of strings, throwing at the first broken limit, so no partial map is
 * returned.
 */
#include "Sdk/RemoteConfig/RemoteValues.h"

#include "Engine/IO/JsonReader.h"

#include <stdexcept>

namespace Sdk::RemoteConfig
{

RemoteValueMap RemoteValues::Parse(std::string_view text)
{
    // Checked first so that oversized text never reaches the parser.
    if (text.size() > MaxBytes)
        throw std::runtime_error("remote values larger than " + std::to_string(MaxBytes) + " bytes");
    const auto json = Engine::IO::JsonReader::Parse(text);
    if (!json.is_object())
        throw std::runtime_error("remote values must be one JSON object of key to value");
    // Null members still count here, although the loop drops them.
    if (json.size() > MaxKeys)
        throw std::runtime_error("more than " + std::to_string(MaxKeys) + " remote values");
    RemoteValueMap values;
    for (const auto& [key, value] : json.items())
    {
        if (key.empty() || key.size() > MaxKeyLength)
            throw std::runtime_error("a remote key must be 1 to " + std::to_string(MaxKeyLength) +
                                     " bytes long");
        if (value.is_null())
            continue;
        // Dumping a string would add quotes and escapes, so strings are taken directly; `replace`
        // substitutes invalid UTF-8 instead of throwing.
        values[key] = value.is_string()
                          ? value.get<std::string>()
                          : value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    }
    return values;
}

} // namespace Sdk::RemoteConfig
