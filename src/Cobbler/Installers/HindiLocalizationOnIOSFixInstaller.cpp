/*
 * Binds the Hindi fix only when the platform reported at run time is IPhonePlayer; elsewhere the
 * container gets nothing. NonLazy creates it without anyone asking for it.
 */
#include "Cobbler/Installers/HindiLocalizationOnIOSFixInstaller.h"

#include "Cobbler/Utility/HindiLocalizationOnIOSFix.h"
#include "Engine/Core/Application.h"
#include "Engine/Di/BindBuilders.h"

namespace Installers
{

void HindiLocalizationOnIOSFixInstaller::InstallBindings(Engine::Di::DiContainer& container)
{
    if (Engine::Application::Platform() == Engine::RuntimePlatform::IPhonePlayer)
        container.BindInterfacesTo<Utility::HindiLocalizationOnIOSFix>().AsSingle().NonLazy();
}

} // namespace Installers
