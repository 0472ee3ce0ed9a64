/*
 * Declares an analytics network that hands events straight to an Amplitude SDK object, without
 * buffering them before the SDK is started.
 */
#pragma once

#include "Cobbler/Analytics/IAnalyticsNetwork.h"
#include "Engine/Di/Ctor.h"

#include <string>

namespace Core
{
struct ServiceKeys;
}
namespace Sdk::Analytics
{
class Amplitude;
}

namespace Analytics::Implementation
{

// Every event, parameters unchanged.
class AmplitudeAnalyticsNetwork : public IAnalyticsNetwork
{
public:
    using Dependencies = Engine::Di::Ctor<const Core::ServiceKeys&, Sdk::Analytics::Amplitude&>;
    AmplitudeAnalyticsNetwork(const Core::ServiceKeys& keys, Sdk::Analytics::Amplitude& amplitude);

    void Init() override;
    void Track(const std::string& eventName, EventParameters* parameters) override;

private:
    std::string apiKeyiOS;
    std::string apiKeyAndroid;
    // Held by reference and not owned, so the SDK object must outlive this network.
    Sdk::Analytics::Amplitude& amplitude_;
};

} // namespace Analytics::Implementation
