/*
 * Fills one RateUsConfig from the JSON asset, then offers it to the container and, for direct
 * reading, through Config().
 */
#pragma once

#include "Engine/Di/SettingsAssetInstaller.h"
#include "QuorvelCommon/RateUs/RateUsConfig.h"

namespace QuorvelCommon::RateUs::Installer
{

// Binds the RateUsConfig of assets/settings/RateSettingsInstaller.json (threshold, store address).
class RateSettingsInstaller : public Engine::Di::SettingsAssetInstaller<RateSettingsInstaller>
{
public:
    static constexpr const char* AssetName = "RateSettingsInstaller";

    void InstallBindings(Engine::Di::DiContainer& container) override;
    const RateUsConfig& Config() const { return config_; }

protected:
    // Goes through the from_json of RateUsConfig, which throws when a key is missing or has the
    // wrong type.
    void Read(const nlohmann::ordered_json& asset) override { asset.get_to(config_); }

private:
    RateUsConfig config_;
};

} // namespace QuorvelCommon::RateUs::Installer
