/*
 * Binds the version comparison service as a single instance, so everything resolved from the
 * container shares one.
 */
#include "Cobbler/AppVersionComparer/AppVersionComparerInstaller.h"

#include "Cobbler/AppVersionComparer/AppVersionComparerService.h"
#include "Engine/Di/BindBuilders.h"

namespace AppVersionComparer
{

void AppVersionComparerInstaller::InstallBindings(Engine::Di::DiContainer& container)
{
    container.Bind<AppVersionComparerService>().AsSingle();
}

} // namespace AppVersionComparer
