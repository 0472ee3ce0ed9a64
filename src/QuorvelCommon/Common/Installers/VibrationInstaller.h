#pragma once

#include "Engine/Di/Installer.h"

namespace QuorvelCommon::Common::Installers
{

// Binds VibrationController as one shared instance, created when the container starts, which then
// reads the stored switch in its Initialize.
class VibrationInstaller : public Engine::Di::Installer<VibrationInstaller>
{
public:
    void InstallBindings(Engine::Di::DiContainer& container) override;
};

} // namespace QuorvelCommon::Common::Installers
