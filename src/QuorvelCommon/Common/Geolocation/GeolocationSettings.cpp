/*
 * Fills the lookup settings from JSON; a key that is absent leaves its field at the value it
 * already had.
 */
#include "QuorvelCommon/Common/Geolocation/GeolocationSettings.h"

namespace QuorvelCommon::Common::Geolocation
{

void from_json(const nlohmann::ordered_json& json, GeolocationSettings& settings)
{
    settings.baseAddress = json.value("baseAddress", settings.baseAddress);
    settings.timeoutMs = json.value("timeoutMs", settings.timeoutMs);
}

} // namespace QuorvelCommon::Common::Geolocation
