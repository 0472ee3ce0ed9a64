#pragma once

#include "Engine/Di/Installer.h"

namespace QuorvelCommon::PlayerMovement::Installers
{

// MovementSettings from the resources and the movement-model factory, both single. The player
// input (PlayerInputInstaller) must be bound too for the models to be built.
class PlayerMovementInstaller : public Engine::Di::Installer<PlayerMovementInstaller>
{
public:
    void InstallBindings(Engine::Di::DiContainer& container) override;
};

} // namespace QuorvelCommon::PlayerMovement::Installers
