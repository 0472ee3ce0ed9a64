/*
 * Validates the catalogue on construction, then publishes it and its inventories to the container.
 */
#include "QuorvelCommon/Shop/Installer/ShopSettingsInstaller.h"

#include "Engine/Di/DiContainer.h"
#include "QuorvelCommon/Shop/Data/IShopInventory.h"

#include <stdexcept>

namespace QuorvelCommon::Shop::Installer
{

ShopSettingsInstaller::ShopSettingsInstaller(std::shared_ptr<Settings::ShopConfiguration> configuration)
    : configuration_(std::move(configuration))
{
    if (!configuration_)
        throw std::invalid_argument("ShopSettingsInstaller needs a ShopConfiguration");
    // A page has to hold at least one good: 1 passes, while 0 and negative values throw.
    if (configuration_->maxItemsPerPage < 1)
        throw std::invalid_argument("ShopConfiguration: maxItemsPerPage must be at least 1");
}

void ShopSettingsInstaller::InstallBindings(Engine::Di::DiContainer& container)
{
    container.Bind<Settings::ShopConfiguration>().FromInstance(configuration_);
    // ShopModel receives these bindings as one vector and opens the first whose id matches.
    for (const auto& inventory : configuration_->Inventories)
        container.Bind<Data::IShopInventory>().FromInstance(std::shared_ptr<Data::IShopInventory>(inventory));
}

} // namespace QuorvelCommon::Shop::Installer
