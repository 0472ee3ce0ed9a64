#include "Cobbler/Installers/UiSceneInstaller.h"

namespace Installers
{

void UiSceneInstaller::InstallBindings(Engine::Di::DiContainer&) {}

} // namespace Installers
