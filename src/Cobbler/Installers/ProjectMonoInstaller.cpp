#include "Cobbler/Installers/ProjectMonoInstaller.h"

#include "Cobbler/Core/Atlases/SpriteAtlasesContainer.h"
#include "Cobbler/Core/Controllers/AppController.h"
#include "Cobbler/Core/Controllers/MonoEventsBroadcaster.h"
#include "Cobbler/Core/Scenes/SceneLoader.h"
#include "Cobbler/Installers/SignalInstaller.h"
#include "Engine/Di/BindBuilders.h"
#include "Engine/Di/SettingsAssetReader.h"
#include "QuorvelCommon/SaveSystem/DataContainer.h"

namespace Installers
{

void ProjectMonoInstaller::InstallBindings(Engine::Di::DiContainer& container)
{
    SignalInstaller::Install(container);
    container.Bind<Core::Scenes::SceneLoader>().AsSingle();
    container.Bind<Core::Atlases::SpriteAtlasesContainer>()
        .FromSettingsAsset(Core::Atlases::SpriteAtlasesContainer::AssetName)
        .AsSingle();
    container.Bind<Core::Controllers::MonoEventsBroadcaster>()
        .FromComponentInNewPrefabResource("MonoEventsBroadcaster")
        .AsSingle()
        .NonLazy();
    container.BindInterfacesAndSelfTo<Core::Controllers::AppController>().AsSingle().NonLazy();
}

} // namespace Installers
