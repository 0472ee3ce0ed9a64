#pragma once

#include <optional>
#include <string>

namespace Sdk::Installers
{

// What the command line changes in the stand-ins' settings.
struct SdkOptions
{
    std::optional<std::string> remoteConfigFile;
    std::optional<double> adFillRate;
    std::optional<double> adLatencySeconds;
    std::optional<int> adFailureCode;
    std::optional<unsigned> seed;
    // Runs without a window: test ads close themselves when their time is up.
    bool autoCloseAds = false;
};

} // namespace Sdk::Installers
