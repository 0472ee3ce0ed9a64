/*
 * Declares the installer that adds the version comparison service to a dependency injection
 * container.
 */
#pragma once

#include "Engine/Di/Installer.h"

namespace AppVersionComparer
{

class AppVersionComparerInstaller : public Engine::Di::Installer<AppVersionComparerInstaller>
{
public:
    void InstallBindings(Engine::Di::DiContainer& container) override;
};

} // namespace AppVersionComparer
