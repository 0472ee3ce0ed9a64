/*
 * Binds DataContainer as a single instance, so everything resolved from this container shares the
 * same one.
 */
#include "QuorvelCommon/SaveSystem/Installers/SaveSystemInstaller.h"

#include "Engine/Di/DiContainer.h"
#include "QuorvelCommon/SaveSystem/DataContainer.h"

namespace QuorvelCommon::SaveSystem::Installers
{

void SaveSystemInstaller::InstallBindings(Engine::Di::DiContainer& container)
{
    container.Bind<DataContainer>().AsSingle();
}

} // namespace QuorvelCommon::SaveSystem::Installers
