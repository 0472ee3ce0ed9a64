#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace Core
{

// The keys and identifiers of the outside services ("ServiceKeys" under assets/settings). They
// are build settings: never constants in code, never written to the log.
struct ServiceKeys
{
    static constexpr const char* AssetName = "ServiceKeys";

    std::string ironSourceIosKey;
    std::string ironSourceAndroidKey;
    std::string amplitudeApiKeyiOS;
    std::string amplitudeApiKeyAndroid;
    std::string appMetricaApiKey;
    std::string appsFlyerDevKey;
    std::string iosAppleId;
    std::string androidPackageName;
};

void from_json(const nlohmann::ordered_json& json, ServiceKeys& keys);

} // namespace Core
