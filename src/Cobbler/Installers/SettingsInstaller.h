#pragma once

#include "Engine/Di/Installer.h"

namespace Installers
{

// The gameplay's settings assets (assets/settings/<name>.json), bound as single instances in the
// application container so that both the Game and the Ui scene see them.
class SettingsInstaller : public Engine::Di::Installer<SettingsInstaller>
{
public:
    void InstallBindings(Engine::Di::DiContainer& container) override;
};

} // namespace Installers
