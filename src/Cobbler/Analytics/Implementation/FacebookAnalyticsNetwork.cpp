/*
 * Sends events to the Facebook SDK and copes with its asynchronous start. Init tries to activate
 * the SDK and subscribes to pause notices, and each resume goes through the same activation path.
 * Until the SDK reports itself initialised, Track puts events in the buffer; the completion
 * callback then activates the app and has the buffer flushed.
 */
#include "Cobbler/Analytics/Implementation/FacebookAnalyticsNetwork.h"

#include "Cobbler/Analytics/EventBuffer.h"
#include "Cobbler/Analytics/EventFlusher.h"
#include "Engine/Core/Log.h"
#include "Sdk/Analytics/Facebook.h"

namespace Analytics::Implementation
{

FacebookAnalyticsNetwork::FacebookAnalyticsNetwork(
    EventBuffer& buffer, EventFlusher& eventFlusher,
    Core::Controllers::MonoEventsBroadcaster& monoEventsBroadcaster, Sdk::Analytics::Facebook& facebook)
    : buffer_(buffer), eventFlusher_(eventFlusher), monoEventsBroadcaster_(&monoEventsBroadcaster),
      facebook_(facebook)
{
}

FacebookAnalyticsNetwork::~FacebookAnalyticsNetwork()
{
    // The broadcaster may already be gone, so it is looked up again before the handler is removed.
    if (auto* broadcaster = monoEventsBroadcaster_.Get())
        broadcaster->ApplicationPause.Remove(this, &FacebookAnalyticsNetwork::OnApplicationPause);
}

void FacebookAnalyticsNetwork::Init()
{
    ActivateFb();
    if (auto* broadcaster = monoEventsBroadcaster_.Get())
        broadcaster->ApplicationPause.Add(this, &FacebookAnalyticsNetwork::OnApplicationPause);
}

void FacebookAnalyticsNetwork::OnApplicationPause(bool paused)
{
    if (!paused)
        ActivateFb();
}

void FacebookAnalyticsNetwork::ActivateFb()
{
    // Once initialised, only the activation is reported; otherwise initialisation is started and
    // OnInitComplete reports the activation.
    if (facebook_.IsInitialized())
    {
        facebook_.ActivateApp();
        return;
    }
    try
    {
        facebook_.Init([this] { OnInitComplete(); });
    }
    catch (const std::exception& error)
    {
        // An exception from starting the SDK ends here, so the caller carries on and the next
        // resume tries again.
        Engine::Log::Info(error.what());
    }
}

void FacebookAnalyticsNetwork::OnInitComplete()
{
    // The callback alone does not prove success, so the state is checked before anything is sent.
    if (!facebook_.IsInitialized())
    {
        Engine::Log::Error("Failed initialize fb sdk");
        return;
    }
    facebook_.ActivateApp();
    FlushEvents();
}

void FacebookAnalyticsNetwork::Track(const std::string& eventName, EventParameters* parameters)
{
    if (facebook_.IsInitialized())
        facebook_.LogAppEvent(eventName, std::nullopt,
                              parameters ? parameters->ToJson() : nlohmann::ordered_json::object());
    else
        buffer_.Add(eventName, parameters);
}

void FacebookAnalyticsNetwork::FlushEvents()
{
    // Without this check, events replayed through Track would only land in the buffer again.
    if (facebook_.IsInitialized())
        eventFlusher_.FlushEvents(buffer_, *this);
}

} // namespace Analytics::Implementation
