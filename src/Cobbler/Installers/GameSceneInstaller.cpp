/*
 * Binds four objects of the game scene as single instances. The level and input controllers are
 * bound under their interfaces as well as their own types, so the container can also find them by
 * those interfaces; the factories go by type alone.
 */
#include "Cobbler/Installers/GameSceneInstaller.h"

#include "Cobbler/Game/Input/GameInputController.h"
#include "Cobbler/Game/Level/LevelController.h"
#include "Cobbler/Game/Units/NeedleFactory.h"
#include "Cobbler/Game/Units/ShoeFactory.h"
#include "Engine/Di/BindBuilders.h"

namespace Installers
{

void GameSceneInstaller::InstallBindings(Engine::Di::DiContainer& container)
{
    container.BindInterfacesAndSelfTo<Game::Level::LevelController>().AsSingle();
    container.BindInterfacesAndSelfTo<Game::Input::GameInputController>().AsSingle();
    container.Bind<Game::Units::ShoeFactory>().AsSingle();
    container.Bind<Game::Units::NeedleFactory>().AsSingle();
}

} // namespace Installers
