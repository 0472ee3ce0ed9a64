/*
 * Binds the splash scene's initer by its interfaces and, through NonLazy, has it created without a
 * request.
 */
#include "Cobbler/Installers/SplashSceneInstaller.h"

#include "Cobbler/Core/Scenes/SplashSceneIniter.h"
#include "Engine/Di/DiContainer.h"

namespace Installers
{

void SplashSceneInstaller::InstallBindings(Engine::Di::DiContainer& container)
{
    container.BindInterfacesTo<Core::Scenes::SplashSceneIniter>().AsSingle().NonLazy();
}

} // namespace Installers
