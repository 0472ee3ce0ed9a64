/*
 * Puts the scene's loading bar into the container as a ready instance and binds the scene's initer
 * for eager creation.
 */
#include "Cobbler/Installers/LoadingSceneInstaller.h"

#include "Cobbler/Core/Scenes/LoadingSceneIniter.h"
#include "Cobbler/UI/Widget/LoadingBarWidget.h"
#include "Engine/Di/DiContainer.h"

#include <stdexcept>

namespace Installers
{

LoadingSceneInstaller::LoadingSceneInstaller(UI::Widget::LoadingBarWidget& loadingBarWidget)
    : loadingBarWidget_(&loadingBarWidget)
{
}

void LoadingSceneInstaller::InstallBindings(Engine::Di::DiContainer& container)
{
    // The Ref can be empty by now if the bar went away after construction; this stops before Get()
    // is dereferenced.
    if (!loadingBarWidget_)
        throw std::logic_error("LoadingSceneInstaller: the loading bar is gone");
    container.Bind<UI::Widget::LoadingBarWidget>().FromInstance(*loadingBarWidget_.Get());
    container.BindInterfacesTo<Core::Scenes::LoadingSceneIniter>().AsSingle().NonLazy();
}

} // namespace Installers
