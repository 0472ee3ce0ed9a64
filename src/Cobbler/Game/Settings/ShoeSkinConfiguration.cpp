/*
 * Reads the shoe template names from JSON, three of them required.
 */
#include "Cobbler/Game/Settings/ShoeSkinConfiguration.h"

namespace Game::Settings
{

void from_json(const nlohmann::ordered_json& json, ShoeSkinConfiguration& configuration)
{
    json.at("BalenciagoPrefab").get_to(configuration.BalenciagoPrefab);
    json.at("NikeAirPrefab").get_to(configuration.NikeAirPrefab);
    json.at("AirJordan").get_to(configuration.AirJordan);
    // Needs BalenciagoPrefab read first, as that is the fallback.
    configuration.CurrentShoe = json.value("CurrentShoe", configuration.BalenciagoPrefab);
}

} // namespace Game::Settings
