/*
 * Copies the JSON keys that are present over the settings and keeps the current value for the
 * others; {"facebookInitFails": true} changes that field alone.
 */
#include "Sdk/Analytics/AnalyticsServicesSettings.h"

namespace Sdk::Analytics
{

void from_json(const nlohmann::ordered_json& json, AnalyticsServicesSettings& settings)
{
    settings.firebaseStartupMs = json.value("firebaseStartupMs", settings.firebaseStartupMs);
    settings.firebaseDependencyStatus =
        json.value("firebaseDependencyStatus", settings.firebaseDependencyStatus);
    settings.facebookInitFails = json.value("facebookInitFails", settings.facebookInitFails);
}

} // namespace Sdk::Analytics
