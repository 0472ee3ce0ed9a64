#pragma once

#include "Engine/Di/Installer.h"

namespace QuorvelCommon::PlayerInput::Installers
{

// PlayerInputSettings from the resources, and the touch input under all its interfaces (so it
// is the IPlayerInput and gets the per-frame call).
class PlayerInputInstaller : public Engine::Di::Installer<PlayerInputInstaller>
{
public:
    void InstallBindings(Engine::Di::DiContainer& container) override;
};

} // namespace QuorvelCommon::PlayerInput::Installers
