/*
 * Binds the service keys from their settings asset and one FirebaseService, reachable by its own
 * type and by its interfaces. NonLazy is set on the service alone, so the keys wait until
 * something needs them.
 */
#include "Cobbler/Installers/IntegrationInstaller.h"

#include "Cobbler/Analytics/Implementation/FirebaseService.h"
#include "Cobbler/Core/ServiceKeys.h"
#include "Engine/Di/BindBuilders.h"
#include "Engine/Di/SettingsAssetReader.h"
#include "Sdk/Analytics/FirebaseApp.h"

namespace Installers
{

void IntegrationInstaller::InstallBindings(Engine::Di::DiContainer& container)
{
    container.Bind<Core::ServiceKeys>().FromSettingsAsset(Core::ServiceKeys::AssetName).AsSingle();
    container.BindInterfacesAndSelfTo<Analytics::Implementation::FirebaseService>().AsSingle().NonLazy();
}

} // namespace Installers
