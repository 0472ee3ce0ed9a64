#pragma once

#include "Engine/Di/Installer.h"

namespace QuorvelCommon::Common::Installers
{

// Binds GameController as one shared instance: a new component on a new scene object of its own,
// which survives scene loads. It is created when the container starts, since nothing asks for it and
// its work is to save.
class CommonInstaller : public Engine::Di::Installer<CommonInstaller>
{
public:
    void InstallBindings(Engine::Di::DiContainer& container) override;
};

} // namespace QuorvelCommon::Common::Installers
