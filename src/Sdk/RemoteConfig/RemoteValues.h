#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Sdk::RemoteConfig
{

// Remote values as the configuration service keeps them: every value as text, under its key.
using RemoteValueMap = std::map<std::string, std::string>;

// Reads a server answer or a local values file: one JSON object of key to value. Strings are kept
// as they are, booleans as "true"/"false", numbers in their JSON spelling, objects and arrays (a
// placement list written inline) as their compact JSON text; null members are left out. Throws
// std::runtime_error for anything else, for more than MaxKeys keys, keys longer than MaxKeyLength
// or values nested too deep.
struct RemoteValues
{
    static constexpr std::size_t MaxKeys = 1000;
    static constexpr std::size_t MaxKeyLength = 256;
    static constexpr std::size_t MaxBytes = 1 << 20;

    static RemoteValueMap Parse(std::string_view text);
};

} // namespace Sdk::RemoteConfig
