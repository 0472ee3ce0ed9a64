/*
 * Binds the self test as an eager singleton, passing on the placement and the wait flag, the first
 * two of its constructor's dependencies; the rest are services.
 */
#include "Cobbler/Ads/AdsSelfTestInstaller.h"

#include "Cobbler/Ads/AdsAvailableService.h"
#include "Cobbler/Ads/AdsSelfTest.h"
#include "Cobbler/Ads/AdsService.h"
#include "Cobbler/RemoteConfig/GameRemoteConfig.h"
#include "Engine/Di/BindBuilders.h"

namespace Ads
{

void AdsSelfTestInstaller::InstallBindings(Engine::Di::DiContainer& container)
{
    container.BindInterfacesTo<AdsSelfTest>().AsSingle().NonLazy().WithArguments(placement_,
                                                                                 waitForServerValues_);
}

} // namespace Ads
