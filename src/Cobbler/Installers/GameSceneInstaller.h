#pragma once

#include "Engine/Di/MonoInstaller.h"

namespace Installers
{

// The Game scene's container. The level loop, the touch input and the shoe and needle
// factories are bound here as they arrive.
class GameSceneInstaller : public Engine::Di::MonoInstaller
{
public:
    void InstallBindings(Engine::Di::DiContainer& container) override;
};

} // namespace Installers
