/*
 * Sends each event to the networks in list order, after adding the common parameters. All of them
 * receive the same parameter object, so a change made by one network is visible to the next.
 */
#include "Cobbler/Analytics/AnalyticsService.h"

#include "Cobbler/Analytics/CommonParametersProvider.h"
#include "Engine/Core/Log.h"

namespace Analytics
{

AnalyticsService::AnalyticsService(std::vector<std::shared_ptr<IAnalyticsNetwork>> networks,
                                   CommonParametersProvider& commonParametersProvider)
    : networks_(std::move(networks)), commonParametersProvider_(commonParametersProvider)
{
}

void AnalyticsService::Init()
{
    for (const auto& network : networks_)
        network->Init();
}

void AnalyticsService::Track(const std::string& eventName, EventParameters* parameters)
{
    // Gives the common parameters somewhere to go when the caller passes null. It dies when Track
    // returns, so a network that holds events back must copy them, as EventBuffer does.
    EventParameters empty;
    if (parameters == nullptr)
        parameters = &empty;
    // Applied after the caller's values, so a common parameter wins when the names are equal.
    for (const auto& [name, value] : commonParametersProvider_.GetCommonParameters(eventName))
        parameters->Set(name, value);
    for (const auto& network : networks_)
        network->Track(eventName, parameters);
}

void AnalyticsService::DebugLogEvent(const std::string& eventName, const EventParameters* parameters)
{
    std::string line = "DEBUG_ANALYTICS_LOG: ";
    if (parameters != nullptr && parameters->Size() > 0)
    {
        line += eventName + " : ";
        for (const auto& [name, value] : *parameters)
            line += name + " : " + EventParameters::ToText(value) + " ;";
    }
    Engine::Log::Info(line);
}

} // namespace Analytics
