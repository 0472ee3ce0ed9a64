#pragma once

#include "Cobbler/Analytics/IAnalyticsNetwork.h"
#include "Engine/Di/Ctor.h"
#include "Sdk/Analytics/FirebaseAnalytics.h"

#include <string>
#include <vector>

namespace Analytics
{
class EventBuffer;
class EventFlusher;
} // namespace Analytics

namespace Analytics::Implementation
{

class FirebaseService;

// Every event with its parameters converted (booleans dropped), held until FirebaseService is
// ready. The service takes only letters, digits and underscores in names, so the names are
// mapped to those ("ad-rewarded_show" -> "ad_rewarded_show").
class FirebaseAnalyticsNetwork : public IAnalyticsNetwork
{
public:
    using Dependencies = Engine::Di::Ctor<EventBuffer&, FirebaseService&, EventFlusher&>;
    FirebaseAnalyticsNetwork(EventBuffer& buffer, FirebaseService& service, EventFlusher& eventFlusher);
    ~FirebaseAnalyticsNetwork() override;

    void Init() override;
    void Track(const std::string& eventName, EventParameters* parameters) override;
    void FlushFirebaseEvents();

    static std::vector<Sdk::Analytics::FirebaseParameter>
    ToFirebaseParameters(const EventParameters& parameters);
    static std::string ToFirebaseName(const std::string& name);

private:
    EventBuffer& buffer_;
    FirebaseService& service_;
    EventFlusher& eventFlusher_;
};

} // namespace Analytics::Implementation
