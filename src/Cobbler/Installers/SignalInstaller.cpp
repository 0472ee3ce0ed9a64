/*
 * Binds one shared SignalBus and declares ShowTipSignal on the container; a further signal would
 * be declared here too.
 */
#include "Cobbler/Installers/SignalInstaller.h"

#include "Cobbler/Core/Signals/ShowTipSignal.h"
#include "Engine/Di/DiContainer.h"
#include "Engine/Di/SignalBus.h"

namespace Installers
{

void SignalInstaller::InstallBindings(Engine::Di::DiContainer& container)
{
    container.Bind<Engine::Di::SignalBus>().AsSingle();
    container.DeclareSignal<Core::Signals::ShowTipSignal>();
}

} // namespace Installers
