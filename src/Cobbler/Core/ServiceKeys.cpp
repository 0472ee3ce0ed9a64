/*
 * Fills ServiceKeys from JSON and tolerates gaps: an absent key gives an empty string instead of
 * an error, while a value that is not a string still throws.
 */
#include "Cobbler/Core/ServiceKeys.h"

namespace Core
{

void from_json(const nlohmann::ordered_json& json, ServiceKeys& keys)
{
    keys.ironSourceIosKey = json.value("ironSourceIosKey", "");
    keys.ironSourceAndroidKey = json.value("ironSourceAndroidKey", "");
    keys.amplitudeApiKeyiOS = json.value("amplitudeApiKeyiOS", "");
    keys.amplitudeApiKeyAndroid = json.value("amplitudeApiKeyAndroid", "");
    keys.appMetricaApiKey = json.value("appMetricaApiKey", "");
    keys.appsFlyerDevKey = json.value("appsFlyerDevKey", "");
    keys.iosAppleId = json.value("iosAppleId", "");
    keys.androidPackageName = json.value("androidPackageName", "");
}

} // namespace Core
