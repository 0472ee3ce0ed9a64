#pragma once

#include "Engine/Di/MonoInstaller.h"

namespace Installers
{

// The Ui scene's container (its parent is the Game scene's): the support mail of the platform
// (desktops take the "mailto:" form), the window models and the HUD.
class UiSceneInstaller : public Engine::Di::MonoInstaller
{
public:
    void InstallBindings(Engine::Di::DiContainer& container) override;
};

} // namespace Installers
