#pragma once

#include "Engine/Di/MonoInstaller.h"

namespace Installers
{

// The Game scene's container: the level loop, the touch input and the shoe and needle
// factories. The level loop's late tick comes after the input's tick in every frame.
class GameSceneInstaller : public Engine::Di::MonoInstaller
{
public:
    void InstallBindings(Engine::Di::DiContainer& container) override;
};

} // namespace Installers
