#pragma once

#include "Engine/Di/Installer.h"

namespace Ads
{

// The ad network adapter with the build's application keys, the availability service and the
// ads service, created eagerly and initialised by the container.
class AdsInstaller : public Engine::Di::Installer<AdsInstaller>
{
public:
    void InstallBindings(Engine::Di::DiContainer& container) override;
};

} // namespace Ads
