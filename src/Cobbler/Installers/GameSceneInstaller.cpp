#include "Cobbler/Installers/GameSceneInstaller.h"

namespace Installers
{

void GameSceneInstaller::InstallBindings(Engine::Di::DiContainer&) {}

} // namespace Installers
