/*
 * Forwards analytics events to the AppMetrica SDK object, which Init activates with the key copied
 * at construction.
 */
#include "Cobbler/Analytics/Implementation/AppMetricaAnalyticsNetwork.h"

#include "Cobbler/Core/ServiceKeys.h"
#include "Sdk/Analytics/AppMetrica.h"

namespace Analytics::Implementation
{

AppMetricaAnalyticsNetwork::AppMetricaAnalyticsNetwork(const Core::ServiceKeys& keys,
                                                       Sdk::Analytics::AppMetrica& appMetrica)
    : APP_METRICA_API_KEY(keys.appMetricaApiKey), appMetrica_(appMetrica)
{
}

void AppMetricaAnalyticsNetwork::Init()
{
    appMetrica_.Activate({APP_METRICA_API_KEY});
}

void AppMetricaAnalyticsNetwork::Track(const std::string& eventName, EventParameters* parameters)
{
    // An event without parameters is reported with an empty JSON object, so a null pointer is
    // never dereferenced.
    appMetrica_.ReportEvent(eventName, parameters ? parameters->ToJson() : nlohmann::ordered_json::object());
}

} // namespace Analytics::Implementation
