/*
 * Sets up the application-wide bindings, starting with the signals, which SignalInstaller adds to
 * the same container. The scene loader, atlases, events object and controllers are single, while
 * the widget data provider and the analytics buffer and flusher are made anew for each request.
 * The entries marked NonLazy are created even if nothing asks for them.
 */
#include "Cobbler/Installers/ProjectMonoInstaller.h"

#include "Cobbler/Analytics/EventBuffer.h"
#include "Cobbler/Analytics/EventFlusher.h"
#include "Cobbler/Analytics/GameAnalytics.h"
#include "Cobbler/Core/Atlases/SpriteAtlasesContainer.h"
#include "Cobbler/Core/Controllers/AppController.h"
#include "Cobbler/Core/Controllers/MonoEventsBroadcaster.h"
#include "Cobbler/Core/Scenes/SceneLoader.h"
#include "Cobbler/Installers/SignalInstaller.h"
#include "Cobbler/UI/Providers/ResourceWidgetDataProvider.h"
#include "Cobbler/Utility/QualityController.h"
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
    // Made by instantiating the named prefab and taking the component from the new object, so the
    // prefab must carry a MonoEventsBroadcaster.
    container.Bind<Core::Controllers::MonoEventsBroadcaster>()
        .FromComponentInNewPrefabResource("MonoEventsBroadcaster")
        .AsSingle()
        .NonLazy();
    container.BindInterfacesAndSelfTo<Core::Controllers::AppController>().AsSingle().NonLazy();
    container.Bind<UI::Providers::ResourceWidgetDataProvider>().AsTransient();
    // A new buffer and flusher for each adapter that holds events back.
    container.Bind<Analytics::EventFlusher>().AsTransient();
    container.Bind<Analytics::EventBuffer>().AsTransient();
    // Bound by its interfaces only, so it cannot be requested as QualityController; NonLazy gets
    // it created anyway.
    container.BindInterfacesTo<Utility::QualityController>().AsSingle().NonLazy();
}

} // namespace Installers
