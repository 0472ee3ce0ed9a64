#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace Sdk::Analytics
{

// How the analytics stand-ins start up ("AnalyticsServices" under assets/settings): a slow or
// failing start makes the buffering paths of the adapters run for real.
struct AnalyticsServicesSettings
{
    static constexpr const char* AssetName = "AnalyticsServices";

    // Time the Firebase-like dependency check takes on its worker thread, and its outcome
    // ("Available" or one of the unavailable states of DependencyStatus).
    int firebaseStartupMs = 50;
    std::string firebaseDependencyStatus = "Available";
    // The Facebook-like initialisation completes without being initialised.
    bool facebookInitFails = false;
};

void from_json(const nlohmann::ordered_json& json, AnalyticsServicesSettings& settings);

} // namespace Sdk::Analytics
