/*
 * Binds what the UI scene needs: a support messenger picked by platform, four window models and
 * the three parts of the HUD. The models and HUD parts are single, so everyone who asks for one
 * shares its state.
 */
#include "Cobbler/Installers/UiSceneInstaller.h"

#include "Cobbler/Core/SupportMessenger/AndroidSupportMessenger.h"
#include "Cobbler/Core/SupportMessenger/DesktopSupportMessenger.h"
#include "Cobbler/Core/SupportMessenger/IosSupportMessenger.h"
#include "Cobbler/UI/GameScreen/GameScreenWindowModel.h"
#include "Cobbler/UI/Hud/HudController.h"
#include "Cobbler/UI/MainScreen/MainScreenWindowModel.h"
#include "Cobbler/Windows/RestartWindow/RestartWindowModel.h"
#include "Cobbler/Windows/VictoryWindow/VictoryWindowModel.h"
#include "Engine/Core/Application.h"
#include "Engine/Di/BindBuilders.h"

namespace Installers
{
namespace
{
// Exactly one messenger is bound, under two contracts that share one instance: callers ask for
// SupportMessenger, while IInitializable lets the container start that same object. NonLazy
// creates it before anyone asks for support.
void BindSupportMessenger(Engine::Di::DiContainer& container)
{
    using namespace Core::Messaging;
    switch (Engine::Application::Platform())
    {
    case Engine::RuntimePlatform::Android:
        container.Bind<SupportMessenger, Engine::Di::IInitializable>()
            .To<AndroidSupportMessenger>()
            .AsSingle()
            .NonLazy();
        break;
    case Engine::RuntimePlatform::IPhonePlayer:
        container.Bind<SupportMessenger, Engine::Di::IInitializable>()
            .To<IosSupportMessenger>()
            .AsSingle()
            .NonLazy();
        break;
    // Any platform other than Android and iPhone lands here, so SupportMessenger is bound on those
    // as well.
    default:
        container.Bind<SupportMessenger, Engine::Di::IInitializable>()
            .To<DesktopSupportMessenger>()
            .AsSingle()
            .NonLazy();
        break;
    }
}
} // namespace

void UiSceneInstaller::InstallBindings(Engine::Di::DiContainer& container)
{
    BindSupportMessenger(container);
    container.Bind<UI::MainScreen::MainScreenWindowModel>().AsSingle();
    container.Bind<UI::GameScreen::GameScreenWindowModel>().AsSingle();
    container.Bind<Windows::VictoryWindow::VictoryWindowModel>().AsSingle();
    container.Bind<Windows::RestartWindow::RestartWindowModel>().AsSingle();

    // The view is looked up among the scene's existing objects instead of being created, so the
    // hierarchy must hold a HudView.
    container.Bind<UI::Hud::HudView>().FromComponentInHierarchy().AsSingle();
    container.Bind<UI::Hud::HudModel>().AsSingle();
    container.BindInterfacesAndSelfTo<UI::Hud::HudController>().AsSingle();
}

} // namespace Installers
