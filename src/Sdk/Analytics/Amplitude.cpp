/*
 * Passes events to the recorder once Init has received a non-empty key, and drops them until then.
 * TrackSessionEvents must come after Init, as an earlier call is not remembered.
 */
#include "Sdk/Analytics/Amplitude.h"

#include "Engine/Core/Log.h"

namespace Sdk::Analytics
{

Amplitude::Amplitude() : recorder_("amplitude") {}

void Amplitude::Init(const std::string& apiKey)
{
    // A later Init with an empty key switches recording off again.
    initialized_ = !apiKey.empty();
    if (!initialized_)
        Engine::Log::Error("Amplitude stand-in: initialised without an API key; events are dropped");
}

void Amplitude::SetLogging(bool enabled)
{
    logging_ = enabled;
}

void Amplitude::TrackSessionEvents(bool enabled)
{
    // Each accepted call records another session_start; false records nothing.
    if (enabled && initialized_)
        recorder_.Record(
            {{"event_type", "session_start"}, {"event_properties", nlohmann::ordered_json::object()}});
}

void Amplitude::LogEvent(const std::string& eventType, const nlohmann::ordered_json& eventProperties)
{
    if (!initialized_)
        return;
    // Recorded whatever logging_ says; that flag only adds a log line with the event's name.
    recorder_.Record({{"event_type", eventType}, {"event_properties", eventProperties}});
    if (logging_)
        Engine::Log::Info("Amplitude: logged " + eventType);
}

} // namespace Sdk::Analytics
