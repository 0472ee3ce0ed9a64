#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace QuorvelCommon::Common::Geolocation
{

// The lookup service ("Geolocation" under assets/settings): its base address, asked on "/json/",
// and how long a lookup may take.
struct GeolocationSettings
{
    static constexpr const char* AssetName = "Geolocation";

    std::string baseAddress;
    int timeoutMs = 10000;
};

void from_json(const nlohmann::ordered_json& json, GeolocationSettings& settings);

} // namespace QuorvelCommon::Common::Geolocation
