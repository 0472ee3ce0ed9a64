/*
 * Fills the container with the analytics objects in two stages. The constants register the network
 * adapters under IAnalyticsNetwork during static initialization; InstallBindings() later binds
 * what is registered there, next to the common parameters, the IAnalyticsService and
 * GameAnalytics. Last, it adds an AnalyticsData record to the save container.
 */
#include "Cobbler/Installers/AnalyticsInstaller.h"

#include "Cobbler/Analytics/AnalyticsService.h"
#include "Cobbler/Analytics/CommonParametersProvider.h"
#include "Cobbler/Analytics/EventBuffer.h"
#include "Cobbler/Analytics/EventFlusher.h"
#include "Cobbler/Analytics/GameAnalytics.h"
#include "Cobbler/Analytics/Implementation/AmplitudeAnalyticsNetwork.h"
#include "Cobbler/Analytics/Implementation/AppMetricaAnalyticsNetwork.h"
#include "Cobbler/Analytics/Implementation/AppsFlyerAnalyticsNetwork.h"
#include "Cobbler/Analytics/Implementation/FacebookAnalyticsNetwork.h"
#include "Cobbler/Analytics/Implementation/FirebaseAnalyticsNetwork.h"
#include "Cobbler/Analytics/Implementation/FirebaseService.h"
#include "Cobbler/Core/Data/AnalyticsData.h"
#include "Cobbler/Core/ServiceKeys.h"
#include "Engine/Di/BindBuilders.h"
#include "QuorvelCommon/SaveSystem/DataContainer.h"
#include "Sdk/Analytics/Amplitude.h"
#include "Sdk/Analytics/AppMetrica.h"
#include "Sdk/Analytics/AppsFlyer.h"
#include "Sdk/Analytics/Facebook.h"

namespace Installers
{
namespace
{
namespace Di = Engine::Di;
using Analytics::IAnalyticsNetwork;
namespace Implementation = Analytics::Implementation;

// Registered here, in a file the game always links, so that no adapter is left out.
const Di::RegisterImplementation<IAnalyticsNetwork, Analytics::AnalyticsService> service;
// These constants are not read anywhere: constructing them is what registers the types. The
// binding below names no adapter, so a new one needs a registration of its own.
const Di::RegisterImplementation<IAnalyticsNetwork, Implementation::AmplitudeAnalyticsNetwork> amplitude;
const Di::RegisterImplementation<IAnalyticsNetwork, Implementation::AppMetricaAnalyticsNetwork> appMetrica;
const Di::RegisterImplementation<IAnalyticsNetwork, Implementation::AppsFlyerAnalyticsNetwork> appsFlyer;
const Di::RegisterImplementation<IAnalyticsNetwork, Implementation::FacebookAnalyticsNetwork> facebook;
const Di::RegisterImplementation<IAnalyticsNetwork, Implementation::FirebaseAnalyticsNetwork> firebase;
} // namespace

void AnalyticsInstaller::InstallBindings(Di::DiContainer& container)
{
    container.Bind<Analytics::CommonParametersProvider>().AsSingle();
    container.Bind<Analytics::IAnalyticsService>().To<Analytics::AnalyticsService>().AsSingle();
    // AnalyticsService is registered as a network too. Leaving it out here keeps this set to the
    // adapters, while the service itself is reached as IAnalyticsService.
    container.BindAllImplementationsOf<IAnalyticsNetwork>().Except<Analytics::AnalyticsService>().AsSingle();
    container.Bind<Analytics::GameAnalytics>().AsSingle();
    // Unlike the bindings above, this resolves an object at once, and ownership of the new record
    // passes to the save container.
    container.Resolve<QuorvelCommon::SaveSystem::DataContainer>()->RegisterSaveable(
        std::make_unique<Core::Data::AnalyticsData>());
}

} // namespace Installers
