/*
 * Fills the six template names from JSON. Each key is required: at() throws on a missing one, and
 * get_to throws when the value is not a string.
 */
#include "Cobbler/Game/Settings/GameStatesDataConfiguration.h"

namespace Game::Settings
{

void from_json(const nlohmann::ordered_json& json, GameStatesDataConfiguration& configuration)
{
    json.at("StitchDataPrefab").get_to(configuration.StitchDataPrefab);
    json.at("FoamDataPrefab").get_to(configuration.FoamDataPrefab);
    json.at("GlueDataPrefab").get_to(configuration.GlueDataPrefab);
    json.at("PaintDataPrefab").get_to(configuration.PaintDataPrefab);
    json.at("WaterDataPrefab").get_to(configuration.WaterDataPrefab);
    json.at("GlobalDataPrefab").get_to(configuration.GlobalDataPrefab);
}

} // namespace Game::Settings
