/*
 * Registers VibrationController under its own type and its interfaces, all resolving to one
 * instance that is created without waiting for a request.
 */
#include "QuorvelCommon/Common/Installers/VibrationInstaller.h"

#include "Engine/Di/DiContainer.h"
#include "QuorvelCommon/Vibration/VibrationController.h"

namespace QuorvelCommon::Common::Installers
{

void VibrationInstaller::InstallBindings(Engine::Di::DiContainer& container)
{
    container.BindInterfacesAndSelfTo<Vibration::VibrationController>().AsSingle().NonLazy();
}

} // namespace QuorvelCommon::Common::Installers
