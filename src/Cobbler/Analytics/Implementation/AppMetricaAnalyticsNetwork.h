/*
 * Declares an analytics network that hands events straight to an AppMetrica SDK object and keeps
 * no queue of its own.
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
class AppMetrica;
}

namespace Analytics::Implementation
{

// Every event, parameters unchanged.
class AppMetricaAnalyticsNetwork : public IAnalyticsNetwork
{
public:
    using Dependencies = Engine::Di::Ctor<const Core::ServiceKeys&, Sdk::Analytics::AppMetrica&>;
    AppMetricaAnalyticsNetwork(const Core::ServiceKeys& keys, Sdk::Analytics::AppMetrica& appMetrica);

    void Init() override;
    void Track(const std::string& eventName, EventParameters* parameters) override;

private:
    const std::string APP_METRICA_API_KEY;
    // Not owned: the SDK object must live at least as long as this network.
    Sdk::Analytics::AppMetrica& appMetrica_;
};

} // namespace Analytics::Implementation
