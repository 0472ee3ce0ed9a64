/*
 * Reads the settings from JSON with each field's current value as the fallback, so an absent key
 * keeps its default.
 */
#include "Sdk/RemoteConfig/RemoteConfigServiceSettings.h"

namespace Sdk::RemoteConfig
{

void from_json(const nlohmann::ordered_json& json, RemoteConfigServiceSettings& settings)
{
    settings.address = json.value("address", settings.address);
    settings.timeoutMs = json.value("timeoutMs", settings.timeoutMs);
    settings.localFile = json.value("localFile", settings.localFile);
}

} // namespace Sdk::RemoteConfig
