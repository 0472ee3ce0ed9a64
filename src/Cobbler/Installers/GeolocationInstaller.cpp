/*
 * Binds the geolocation settings, read from the settings asset that GeolocationSettings names, and
 * one GeolocationManager. Both are single, so their users in this container share them.
 */
#include "Cobbler/Installers/GeolocationInstaller.h"

#include "Engine/Di/BindBuilders.h"
#include "Engine/Di/SettingsAssetReader.h"
#include "QuorvelCommon/Common/Geolocation/GeolocationManager.h"

namespace Installers
{

void GeolocationInstaller::InstallBindings(Engine::Di::DiContainer& container)
{
    namespace Geolocation = QuorvelCommon::Common::Geolocation;
    container.Bind<Geolocation::GeolocationSettings>()
        .FromSettingsAsset(Geolocation::GeolocationSettings::AssetName)
        .AsSingle();
    container.Bind<Geolocation::GeolocationManager>().AsSingle();
}

} // namespace Installers
