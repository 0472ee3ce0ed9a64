/*
 * Binds the window stack and all it needs into the container. The commands are bound through
 * factories of their own, while the controller and view factories, the command providers and the
 * stack are bound as single instances, so every user of this container works on one stack. The
 * stack makes its controllers through the bound controllers factory.
 */
#include "Cobbler/UI/Windows/WindowsSystemInstaller.h"

#include "Cobbler/UI/Providers/HideModalWindowCommandProvider.h"
#include "Cobbler/UI/Providers/HideWindowCommandProvider.h"
#include "Cobbler/UI/Providers/ShowModalWindowCommandProvider.h"
#include "Cobbler/UI/Providers/ShowWindowCommandProvider.h"
#include "Cobbler/UI/Windows/Factories/WindowControllersFactory.h"
#include "Cobbler/UI/Windows/Factories/WindowViewsFactory.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Di/BindBuilders.h"

namespace UI::Windows
{

void WindowsSystemInstaller::InstallBindings(Engine::Di::DiContainer& container)
{
    container.BindFactory<HideWindowCommand, HideWindowCommandFactory>();
    container.BindFactory<HideModalWindowCommand, HideModalWindowCommandFactory>();
    container.BindFactory<ShowWindowCommand, ShowWindowCommandFactory>();
    container.BindFactory<ShowModalWindowCommand, ShowModalWindowCommandFactory>();

    container.Bind<WindowControllersFactory>().AsSingle();
    // The two fields are handed over here, so they must be set before InstallBindings runs.
    container.Bind<WindowViewsFactory>().AsSingle().WithArguments(windowsViewContainer, viewsRoot);

    container.Bind<Providers::ShowWindowCommandProvider>().AsSingle();
    container.Bind<Providers::HideWindowCommandProvider>().AsSingle();
    container.Bind<Providers::ShowModalWindowCommandProvider>().AsSingle();
    container.Bind<Providers::HideModalWindowCommandProvider>().AsSingle();

    // Also disposed with the scene's container, which disposes the controllers it made.
    container.BindInterfacesAndSelfTo<WindowsController>().AsSingle();
}

} // namespace UI::Windows
