#pragma once

#include "Engine/Di/Installer.h"

namespace Installers
{

// The service keys of the build, and the start-up of the Firebase platform, created eagerly.
class IntegrationInstaller : public Engine::Di::Installer<IntegrationInstaller>
{
public:
    void InstallBindings(Engine::Di::DiContainer& container) override;
};

} // namespace Installers
