#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace Sdk::RemoteConfig
{

// Where the remote configuration stand-in gets its values ("RemoteConfigService" under
// assets/settings): a local values file (the command line's --remote-config) wins over the
// server address; with neither, nothing is fetched and the defaults stay.
struct RemoteConfigServiceSettings
{
    static constexpr const char* AssetName = "RemoteConfigService";

    std::string address;
    int timeoutMs = 10000;
    std::string localFile;
};

void from_json(const nlohmann::ordered_json& json, RemoteConfigServiceSettings& settings);

} // namespace Sdk::RemoteConfig
