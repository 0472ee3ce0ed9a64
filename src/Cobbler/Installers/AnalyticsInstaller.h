#pragma once

#include "Engine/Di/Installer.h"

namespace Installers
{

// The analytics fan-out, its network adapters and the game's events, and the saved record of the
// install. The save container must be bound before.
class AnalyticsInstaller : public Engine::Di::Installer<AnalyticsInstaller>
{
public:
    void InstallBindings(Engine::Di::DiContainer& container) override;
};

} // namespace Installers
