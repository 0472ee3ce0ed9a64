#pragma once

#include "Engine/Di/Installer.h"

namespace Installers
{

// The IP geolocation lookup with its settings.
class GeolocationInstaller : public Engine::Di::Installer<GeolocationInstaller>
{
public:
    void InstallBindings(Engine::Di::DiContainer& container) override;
};

} // namespace Installers
