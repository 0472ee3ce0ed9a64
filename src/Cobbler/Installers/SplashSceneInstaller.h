/*
 * Declares the splash scene's installer, whose single override fills that scene's container.
 */
#pragma once

#include "Engine/Di/MonoInstaller.h"

namespace Installers
{

class SplashSceneInstaller : public Engine::Di::MonoInstaller
{
public:
    void InstallBindings(Engine::Di::DiContainer& container) override;
};

} // namespace Installers
