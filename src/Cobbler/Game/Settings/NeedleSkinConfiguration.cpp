/*
 * Reads the needle's template name from JSON, throwing when the key is missing.
 */
#include "Cobbler/Game/Settings/NeedleSkinConfiguration.h"

namespace Game::Settings
{

void from_json(const nlohmann::ordered_json& json, NeedleSkinConfiguration& configuration)
{
    json.at("BasePrefab").get_to(configuration.BasePrefab);
}

} // namespace Game::Settings
