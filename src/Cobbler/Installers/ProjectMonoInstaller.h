#pragma once

#include "Engine/Di/Installer.h"

namespace Installers
{

// The application container's own bindings: signals, scene loading, atlases, the persistent
// application-events object and the controller that saves on focus loss.
class ProjectMonoInstaller : public Engine::Di::Installer<ProjectMonoInstaller>
{
public:
    void InstallBindings(Engine::Di::DiContainer& container) override;
};

} // namespace Installers
