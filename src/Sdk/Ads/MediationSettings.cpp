/*
 * Lays a JSON object over the settings already held, keeping the current value for an absent key.
 * On default settings, {"fillRate": 0.2} changes that field and leaves loadLatencySeconds at 0.5.
 * A present key of an incompatible type makes value() throw.
 */
#include "Sdk/Ads/MediationSettings.h"

namespace Sdk::Ads
{

void from_json(const nlohmann::ordered_json& json, MediationSettings& settings)
{
    settings.fillRate = json.value("fillRate", settings.fillRate);
    settings.loadLatencySeconds = json.value("loadLatencySeconds", settings.loadLatencySeconds);
    settings.failureCode = json.value("failureCode", settings.failureCode);
    settings.failureDescription = json.value("failureDescription", settings.failureDescription);
    settings.interstitialCountdownSeconds =
        json.value("interstitialCountdownSeconds", settings.interstitialCountdownSeconds);
    settings.rewardedWatchSeconds = json.value("rewardedWatchSeconds", settings.rewardedWatchSeconds);
    settings.autoClose = json.value("autoClose", settings.autoClose);
    settings.seed = json.value("seed", settings.seed);
}

} // namespace Sdk::Ads
