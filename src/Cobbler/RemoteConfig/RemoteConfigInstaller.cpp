/*
 * Registers the game's configuration and its source as single instances. Code that asks for
 * IRemoteConfigProvider gets the Firebase one, so swapping the service means changing that one
 * binding.
 */
#include "Cobbler/RemoteConfig/RemoteConfigInstaller.h"

#include "Cobbler/Analytics/Implementation/FirebaseService.h"
#include "Cobbler/RemoteConfig/FirebaseRemoteConfig.h"
#include "Cobbler/RemoteConfig/GameRemoteConfig.h"
#include "Engine/Di/BindBuilders.h"
#include "Engine/Di/SettingsAssetReader.h"
#include "Sdk/RemoteConfig/RemoteConfigService.h"

namespace RemoteConfig
{

void RemoteConfigInstaller::InstallBindings(Engine::Di::DiContainer& container)
{
    container.Bind<GameRemoteConfig>().FromSettingsAsset(GameRemoteConfig::AssetName).AsSingle();
    container.Bind<IRemoteConfigProvider>().To<FirebaseRemoteConfig>().AsSingle();
}

} // namespace RemoteConfig
