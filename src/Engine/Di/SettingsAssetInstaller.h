#pragma once

#include "Engine/Core/Resources.h"
#include "Engine/Di/DiContainer.h"
#include "Engine/Di/DiError.h"
#include "Engine/Di/Installer.h"
#include "Engine/Di/TypeName.h"

#include <nlohmann/json.hpp>
#include <string>

namespace Engine::Di
{

// An installer whose fields come from a JSON settings asset, `assets/settings/<name>.json`:
// Read fills the fields, InstallBindings binds them (usually as instances).
//
//     class SettingsInstaller : public Di::SettingsAssetInstaller<SettingsInstaller>
//     {
//     public:
//         static constexpr const char* AssetName = "SettingsInstaller";
//         void Read(const nlohmann::ordered_json& asset) override { asset.at("LevelReward").get_to(reward_);
//         } void InstallBindings(Di::DiContainer& c) override { c.Bind<LevelReward>().FromInstance(reward_);
//         }
//     };
template <class Derived> class SettingsAssetInstaller : public IInstaller
{
public:
    // Reads Derived::AssetName (or the given asset) into a new installer, which then installs.
    static void Install(DiContainer& container) { Install(container, Derived::AssetName); }

    static void Install(DiContainer& container, const std::string& assetName)
    {
        auto installer = std::make_shared<Derived>();
        installer->ReadAsset(assetName);
        installer->InstallBindings(container);
        // Instances bound from the installer's fields live as long as the container.
        container.Retain(installer);
    }

    void ReadAsset(const std::string& assetName)
    {
        try
        {
            Read(Resources::LoadSettings(assetName));
        }
        catch (const std::exception& error)
        {
            throw DiError("Settings asset \"" + assetName + "\" of " + TypeName<Derived>() +
                          " could not be read: " + error.what());
        }
    }

protected:
    virtual void Read(const nlohmann::ordered_json& asset) = 0;
};

} // namespace Engine::Di
