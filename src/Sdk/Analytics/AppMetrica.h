#pragma once

#include "Sdk/Analytics/EventRecorder.h"

#include <nlohmann/json.hpp>
#include <string>

namespace Sdk::Analytics
{

struct AppMetricaConfig
{
    std::string apiKey;
};

// Stand-in of the AppMetrica analytics service: events reported after activation.
class AppMetrica
{
public:
    AppMetrica();

    void Activate(const AppMetricaConfig& config);
    void ReportEvent(const std::string& name, const nlohmann::ordered_json& parameters);

    bool IsActivated() const { return activated_; }

private:
    EventRecorder recorder_;
    bool activated_ = false;
};

} // namespace Sdk::Analytics
