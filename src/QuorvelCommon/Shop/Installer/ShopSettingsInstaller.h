#pragma once

#include "Engine/Di/Installer.h"
#include "QuorvelCommon/Shop/Settings/ShopConfiguration.h"

#include <memory>

namespace QuorvelCommon::Shop::Installer
{

// Binds the catalogue, and every inventory of it as an IShopInventory (in catalogue order).
// Icons and preview templates are objects made in code, so the catalogue is handed over built.
class ShopSettingsInstaller : public Engine::Di::Installer<ShopSettingsInstaller>
{
public:
    explicit ShopSettingsInstaller(std::shared_ptr<Settings::ShopConfiguration> configuration);
    void InstallBindings(Engine::Di::DiContainer& container) override;

private:
    std::shared_ptr<Settings::ShopConfiguration> configuration_;
};

} // namespace QuorvelCommon::Shop::Installer
