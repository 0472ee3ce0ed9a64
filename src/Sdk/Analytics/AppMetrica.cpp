/*
 * Writes each reported event as one name-and-params entry, but only once Activate has received a
 * non-empty key; events before that are dropped, not queued for later.
 */
#include "Sdk/Analytics/AppMetrica.h"

#include "Engine/Core/Log.h"

namespace Sdk::Analytics
{

AppMetrica::AppMetrica() : recorder_("appmetrica") {}

void AppMetrica::Activate(const AppMetricaConfig& config)
{
    activated_ = !config.apiKey.empty();
    if (!activated_)
        Engine::Log::Error("AppMetrica stand-in: activated without an API key; events are dropped");
}

void AppMetrica::ReportEvent(const std::string& name, const nlohmann::ordered_json& parameters)
{
    if (!activated_)
        return;
    recorder_.Record({{"name", name}, {"params", parameters}});
}

} // namespace Sdk::Analytics
