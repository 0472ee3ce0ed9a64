#pragma once

#include "Engine/Di/MonoInstaller.h"

namespace Installers
{

// The Ui scene's container (its parent is the Game scene's). Windows and the HUD are bound
// here as they arrive.
class UiSceneInstaller : public Engine::Di::MonoInstaller
{
public:
    void InstallBindings(Engine::Di::DiContainer& container) override;
};

} // namespace Installers
