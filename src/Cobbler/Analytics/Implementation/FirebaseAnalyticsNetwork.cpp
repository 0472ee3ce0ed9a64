/*
 * Translates events into the names and value types Firebase accepts and sends them through
 * FirebaseService. Track converts the parameters, then either logs the event or buffers it in its
 * original form while the service is not ready. Init subscribes the flush to the service's ready
 * notice, and the destructor removes that subscription.
 */
#include "Cobbler/Analytics/Implementation/FirebaseAnalyticsNetwork.h"

#include "Cobbler/Analytics/EventBuffer.h"
#include "Cobbler/Analytics/EventFlusher.h"
#include "Cobbler/Analytics/Implementation/FirebaseService.h"
#include "Engine/Core/Log.h"

namespace Analytics::Implementation
{

FirebaseAnalyticsNetwork::FirebaseAnalyticsNetwork(EventBuffer& buffer, FirebaseService& service,
                                                   EventFlusher& eventFlusher)
    : buffer_(buffer), service_(service), eventFlusher_(eventFlusher)
{
}

FirebaseAnalyticsNetwork::~FirebaseAnalyticsNetwork()
{
    // The service holds a raw pointer to this object, so the handler must go before the object
    // does.
    service_.RemoveOnInitialize(this, &FirebaseAnalyticsNetwork::FlushFirebaseEvents);
}

void FirebaseAnalyticsNetwork::Init()
{
    // If the service is already ready, this call runs the flush at once.
    service_.AddOnInitialize(this, &FirebaseAnalyticsNetwork::FlushFirebaseEvents);
}

std::string FirebaseAnalyticsNetwork::ToFirebaseName(const std::string& name)
{
    std::string mapped = name;
    // Works byte by byte and keeps the length, so a two-byte UTF-8 letter becomes two underscores.
    // Different names can meet: "a-b" and "a_b" both give "a_b".
    for (char& c : mapped)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'))
            c = '_';
    return mapped;
}

std::vector<Sdk::Analytics::FirebaseParameter>
FirebaseAnalyticsNetwork::ToFirebaseParameters(const EventParameters& parameters)
{
    std::vector<Sdk::Analytics::FirebaseParameter> converted;
    // An upper bound, since dropped values leave the result shorter than the input.
    converted.reserve(parameters.Size());
    for (const auto& entry : parameters)
        std::visit(
            [&converted, &name = entry.first](const auto& v)
            {
                using T = std::decay_t<decltype(v)>;
                // The type is chosen at compile time for each alternative. Integers widen to 64
                // bits and floats to double, so {"level": 3, "won": true} gives one parameter,
                // level = 3 as a 64-bit integer.
                if constexpr (std::is_same_v<T, std::string>)
                    converted.push_back({ToFirebaseName(name), v});
                else if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t>)
                    converted.push_back({ToFirebaseName(name), static_cast<std::int64_t>(v)});
                else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>)
                    converted.push_back({ToFirebaseName(name), static_cast<double>(v)});
                // Nothing, booleans and anything else are dropped.
            },
            entry.second);
    return converted;
}

void FirebaseAnalyticsNetwork::Track(const std::string& eventName, EventParameters* parameters)
{
    // A failure while converting, sending or buffering is logged and does not reach the code that
    // tracked the event.
    try
    {
        // Stands in for null parameters, because the conversion takes a reference.
        const EventParameters empty;
        const auto converted = ToFirebaseParameters(parameters ? *parameters : empty);
        // The buffer gets the unconverted name and the original pointer, so an event replayed
        // through Track is converted then.
        if (service_.IsFirebaseInitialized())
            service_.LogEvent(ToFirebaseName(eventName), converted);
        else
            buffer_.Add(eventName, parameters);
    }
    catch (const std::exception& error)
    {
        Engine::Log::Error(error.what());
    }
}

void FirebaseAnalyticsNetwork::FlushFirebaseEvents()
{
    // Guards direct calls: flushing before the service is ready would send events back into the
    // buffer through Track.
    if (service_.IsFirebaseInitialized())
        eventFlusher_.FlushEvents(buffer_, *this);
}

} // namespace Analytics::Implementation
