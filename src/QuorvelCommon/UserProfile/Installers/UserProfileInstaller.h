#pragma once

#include "Engine/Di/Installer.h"

namespace QuorvelCommon::UserProfile::Installers
{

// Binds the profile model and registers the profile records (UserInventory, then UserData) with the
// shared DataContainer, which loads them at once; the container must be bound already.
class UserProfileInstaller : public Engine::Di::Installer<UserProfileInstaller>
{
public:
    void InstallBindings(Engine::Di::DiContainer& container) override;
};

} // namespace QuorvelCommon::UserProfile::Installers
