/*
 * Declares a network that takes part in start-up like the others but ignores tracked events, so
 * callers can treat it as any other IAnalyticsNetwork.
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
class AppsFlyer;
}

namespace Analytics::Implementation
{

// Attribution only: it starts its service and passes no events on.
class AppsFlyerAnalyticsNetwork : public IAnalyticsNetwork
{
public:
    using Dependencies = Engine::Di::Ctor<const Core::ServiceKeys&, Sdk::Analytics::AppsFlyer&>;
    AppsFlyerAnalyticsNetwork(const Core::ServiceKeys& keys, Sdk::Analytics::AppsFlyer& appsFlyer);

    void Init() override;
    // Deliberately empty, so calling it is harmless at any time, even before Init.
    void Track(const std::string&, EventParameters*) override {}

    // Passed to InitSdk as the name of the object that receives the SDK's callbacks.
    static constexpr const char* CallbackObjectName = "AppsFlyerTrackerCallbacks";

private:
    const std::string APPS_FLYER_API_KEY;
    const std::string IOS_APPLE_ID;
    const std::string ANDROID_PACKAGE_NAME;
    Sdk::Analytics::AppsFlyer& appsFlyer_;
};

} // namespace Analytics::Implementation
