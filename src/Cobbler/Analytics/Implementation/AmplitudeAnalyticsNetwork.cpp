/*
 * Forwards analytics events to the Amplitude SDK object it is given, with the keys copied at
 * construction, the SDK started in Init and each event handed on as JSON by Track.
 */
#include "Cobbler/Analytics/Implementation/AmplitudeAnalyticsNetwork.h"

#include "Cobbler/Core/ServiceKeys.h"
#include "Sdk/Analytics/Amplitude.h"

namespace Analytics::Implementation
{

AmplitudeAnalyticsNetwork::AmplitudeAnalyticsNetwork(const Core::ServiceKeys& keys,
                                                     Sdk::Analytics::Amplitude& amplitude)
    : apiKeyiOS(keys.amplitudeApiKeyiOS), apiKeyAndroid(keys.amplitudeApiKeyAndroid), amplitude_(amplitude)
{
}

void AmplitudeAnalyticsNetwork::Init()
{
    amplitude_.Init(apiKeyAndroid);
    amplitude_.SetLogging(true);
    amplitude_.TrackSessionEvents(true);
}

void AmplitudeAnalyticsNetwork::Track(const std::string& eventName, EventParameters* parameters)
{
    // A null parameters pointer becomes an empty JSON object, so the SDK gets an object either
    // way.
    amplitude_.LogEvent(eventName, parameters ? parameters->ToJson() : nlohmann::ordered_json::object());
}

} // namespace Analytics::Implementation
