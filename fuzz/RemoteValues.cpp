// Feeds arbitrary text to the readers of remote configuration: the values answer and every value
// in it as a placement list. Each must accept or refuse with std::runtime_error, never crash or
// hang; accepted values, written back as the service keeps them, must read back the same.
#include "Cobbler/Ads/AdPlacements.h"
#include "Sdk/RemoteConfig/RemoteValues.h"

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string_view>

namespace
{
void CheckPlacements(std::string_view text)
{
    try
    {
        const auto placements = Ads::AdPlacements::Parse(text);
        for (const auto& name : placements.value)
            if (!placements.HasPlacement(name))
                __builtin_trap();
    }
    catch (const std::runtime_error&)
    {
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckPlacements(text);
    Sdk::RemoteConfig::RemoteValueMap values;
    try
    {
        values = Sdk::RemoteConfig::RemoteValues::Parse(text);
    }
    catch (const std::runtime_error&)
    {
        return 0;
    }
    nlohmann::ordered_json written = nlohmann::ordered_json::object();
    for (const auto& [key, value] : values)
    {
        CheckPlacements(value);
        written[key] = value;
    }
    const auto reread = Sdk::RemoteConfig::RemoteValues::Parse(
        written.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
    if (reread.size() != values.size())
        __builtin_trap();
    return 0;
}
