/*
 * Declares the Facebook network, which combines an SDK, a buffer for early events, a flusher that
 * empties it and a source of pause notices. Init begins the work, and the two private handlers
 * carry it on when the application resumes or the SDK finishes starting.
 */
#pragma once

#include "Cobbler/Analytics/IAnalyticsNetwork.h"
#include "Cobbler/Core/Controllers/MonoEventsBroadcaster.h"
#include "Engine/Core/Ref.h"
#include "Engine/Di/Ctor.h"

namespace Sdk::Analytics
{
class Facebook;
}

namespace Analytics
{
class EventBuffer;
class EventFlusher;
} // namespace Analytics

namespace Analytics::Implementation
{

// Every event, held until the service is initialised; every resume reports an activation again
// (and retries a failed initialisation).
class FacebookAnalyticsNetwork : public IAnalyticsNetwork
{
public:
    using Dependencies =
        Engine::Di::Ctor<EventBuffer&, EventFlusher&, Core::Controllers::MonoEventsBroadcaster&,
                         Sdk::Analytics::Facebook&>;
    FacebookAnalyticsNetwork(EventBuffer& buffer, EventFlusher& eventFlusher,
                             Core::Controllers::MonoEventsBroadcaster& monoEventsBroadcaster,
                             Sdk::Analytics::Facebook& facebook);
    // Unsubscribes from the pause notices, which would otherwise still point at this object.
    ~FacebookAnalyticsNetwork() override;

    void Init() override;
    void Track(const std::string& eventName, EventParameters* parameters) override;

    // May be called repeatedly: what it does depends on whether the SDK is initialised at that
    // moment.
    void ActivateFb();
    // Does nothing while the SDK is not initialised, so the buffered events stay where they are.
    void FlushEvents();

private:
    void OnApplicationPause(bool paused);
    void OnInitComplete();

    EventBuffer& buffer_;
    EventFlusher& eventFlusher_;
    // A checked handle rather than a reference, because the broadcaster can be destroyed before
    // this network.
    Engine::Ref<Core::Controllers::MonoEventsBroadcaster> monoEventsBroadcaster_;
    Sdk::Analytics::Facebook& facebook_;
};

} // namespace Analytics::Implementation
