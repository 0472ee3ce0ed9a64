/*
 * Registers the ads services as singletons in the container, handing the adapter its two platform
 * keys.
 */
#include "Cobbler/Ads/AdsInstaller.h"

#include "Cobbler/Ads/AdsAvailableService.h"
#include "Cobbler/Ads/AdsService.h"
#include "Cobbler/Ads/IronSourceAdsAdapter.h"
#include "Cobbler/Analytics/GameAnalytics.h"
#include "Cobbler/Core/ServiceKeys.h"
#include "Cobbler/RemoteConfig/GameRemoteConfig.h"
#include "Engine/Di/BindBuilders.h"
#include "Sdk/Ads/MediationService.h"

namespace Ads
{

void AdsInstaller::InstallBindings(Engine::Di::DiContainer& container)
{
    // Resolved while installing, so ServiceKeys must already be bound when this installer runs.
    const auto keys = container.Resolve<Core::ServiceKeys>();
    // The iOS key goes first and the Android key second; both come from the same keys object.
    container.Bind<IAdsAdapter>().To<IronSourceAdsAdapter>().AsSingle().WithArguments(
        keys->ironSourceIosKey, keys->ironSourceAndroidKey);
    container.Bind<AdsAvailableService>().AsSingle();
    container.BindInterfacesAndSelfTo<AdsService>().AsSingle().NonLazy();
}

} // namespace Ads
