#pragma once

#include "Engine/Di/Installer.h"

namespace RemoteConfig
{

// GameRemoteConfig as a copy of "Common/GameRemoteSO" made through the container (so its
// Construct runs), over the Firebase provider.
class RemoteConfigInstaller : public Engine::Di::Installer<RemoteConfigInstaller>
{
public:
    void InstallBindings(Engine::Di::DiContainer& container) override;
};

} // namespace RemoteConfig
