/*
 * Binds the config held by this installer, so the asset has to be read first.
 */
#include "QuorvelCommon/RateUs/Installer/RateSettingsInstaller.h"

namespace QuorvelCommon::RateUs::Installer
{

void RateSettingsInstaller::InstallBindings(Engine::Di::DiContainer& container)
{
    container.Bind<RateUsConfig>().FromInstance(config_);
}

} // namespace QuorvelCommon::RateUs::Installer
