#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace AppVersionComparer
{

// The app's store pages (settings of the build).
struct AppVersionComparerSettings
{
    static constexpr const char* AssetName = "AppVersionComparerSettings";

    std::string IosStoreUrl;
    std::string AndroidStoreUrl;

    // The page for the running platform: the iOS page on iOS, the Android page elsewhere.
    const std::string& GetStoreUrl() const;
};

void from_json(const nlohmann::ordered_json& json, AppVersionComparerSettings& settings);

} // namespace AppVersionComparer
