#pragma once

#include "Engine/Di/Installer.h"

namespace QuorvelCommon::Common::Installers
{

// Binds GameController as one shared instance: a new component on a new scene object of its own,
// which survives scene loads. It is made only when something asks for it: the application's own
// controller already saves on focus loss and at tear-down, and a second saver would write every
// record twice each time.
class CommonInstaller : public Engine::Di::Installer<CommonInstaller>
{
public:
    void InstallBindings(Engine::Di::DiContainer& container) override;
};

} // namespace QuorvelCommon::Common::Installers
