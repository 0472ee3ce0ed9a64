#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace Sdk::Ads
{

// How the ad mediation stand-in behaves ("AdMediation" under assets/settings; the command line
// may override the fill rate, the latency and the failure code).
struct MediationSettings
{
    static constexpr const char* AssetName = "AdMediation";

    // Share of loads that get an ad, 0 to 1.
    double fillRate = 1.0;
    // Game seconds from a load request to its answer.
    double loadLatencySeconds = 0.5;
    // Every show fails with this code when it is not 0 (509: no ads to show).
    int failureCode = 0;
    // The failure's description; empty: the service's own text for the code.
    std::string failureDescription;
    // Game seconds before an interstitial can be closed, and a rewarded video pays.
    double interstitialCountdownSeconds = 3.0;
    double rewardedWatchSeconds = 5.0;
    // Test ads close themselves when their time is up (headless runs, bots), instead of waiting
    // for the close button.
    bool autoClose = false;
    unsigned seed = 1;
};

void from_json(const nlohmann::ordered_json& json, MediationSettings& settings);

} // namespace Sdk::Ads
