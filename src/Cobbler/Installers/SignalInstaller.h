#pragma once

#include "Engine/Di/Installer.h"

namespace Installers
{

// The signal bus and its one signal.
class SignalInstaller : public Engine::Di::Installer<SignalInstaller>
{
public:
    void InstallBindings(Engine::Di::DiContainer& container) override;
};

} // namespace Installers
