/*
 * Fills the container in one pass: settings are read from their assets, overridden by the options
 * that were given, and bound as finished instances next to the services that use them. Overrides
 * are applied before the shared copy is made, so later changes to the local variables would not
 * reach the services. The analytics settings have no overrides and are bound as read.
 */
#include "Sdk/Installers/SdkInstaller.h"

#include "Engine/Core/Resources.h"
#include "Engine/Di/BindBuilders.h"
#include "Sdk/Ads/MediationService.h"
#include "Sdk/Analytics/Amplitude.h"
#include "Sdk/Analytics/AppMetrica.h"
#include "Sdk/Analytics/AppsFlyer.h"
#include "Sdk/Analytics/Facebook.h"
#include "Sdk/Analytics/FirebaseAnalytics.h"
#include "Sdk/Analytics/FirebaseApp.h"
#include "Sdk/RemoteConfig/RemoteConfigService.h"

#include <algorithm>

namespace Sdk::Installers
{
namespace
{
// Works for a type that has an AssetName and a from_json overload, which get<Settings>() finds
// through the type's namespace.
template <class Settings> Settings ReadSettings()
{
    return Engine::Resources::LoadSettings(Settings::AssetName).template get<Settings>();
}
} // namespace

void SdkInstaller::InstallBindings(Engine::Di::DiContainer& container)
{
    auto mediation = ReadSettings<Ads::MediationSettings>();
    // A rate of 1.5 becomes 1.0 and -0.2 becomes 0.0. An option that is not set leaves the asset's
    // value, while an explicit 0 still overrides it.
    if (options_.adFillRate)
        mediation.fillRate = std::clamp(*options_.adFillRate, 0.0, 1.0);
    if (options_.adLatencySeconds)
        mediation.loadLatencySeconds = *options_.adLatencySeconds;
    if (options_.adFailureCode)
        mediation.failureCode = *options_.adFailureCode;
    if (options_.seed)
        mediation.seed = *options_.seed;
    // The option can only switch auto-close on; false leaves whatever the asset says.
    mediation.autoClose = mediation.autoClose || options_.autoCloseAds;
    container.Bind<Ads::MediationSettings>().FromInstance(
        std::make_shared<Ads::MediationSettings>(mediation));
    container.Bind<Ads::MediationService>().AsSingle();

    container.Bind<Analytics::AnalyticsServicesSettings>().FromInstance(
        std::make_shared<Analytics::AnalyticsServicesSettings>(
            ReadSettings<Analytics::AnalyticsServicesSettings>()));
    container.Bind<Analytics::Amplitude>().AsSingle();
    container.Bind<Analytics::AppMetrica>().AsSingle();
    container.Bind<Analytics::AppsFlyer>().AsSingle();
    container.Bind<Analytics::Facebook>().AsSingle();
    container.Bind<Analytics::FirebaseApp>().AsSingle();
    container.Bind<Analytics::FirebaseAnalytics>().AsSingle();

    auto remote = ReadSettings<RemoteConfig::RemoteConfigServiceSettings>();
    // RemoteConfigService prefers a local file to the server address, so a non-empty path here
    // also bypasses a configured server.
    if (options_.remoteConfigFile)
        remote.localFile = *options_.remoteConfigFile;
    container.Bind<RemoteConfig::RemoteConfigServiceSettings>().FromInstance(
        std::make_shared<RemoteConfig::RemoteConfigServiceSettings>(remote));
    container.Bind<RemoteConfig::RemoteConfigService>().AsSingle();
}

} // namespace Sdk::Installers
