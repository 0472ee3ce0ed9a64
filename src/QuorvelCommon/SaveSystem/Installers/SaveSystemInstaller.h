#pragma once

#include "Engine/Di/Installer.h"

namespace QuorvelCommon::SaveSystem::Installers
{

// Binds the one shared DataContainer; installers of modules with saved records come after it and
// register their records with it.
class SaveSystemInstaller : public Engine::Di::Installer<SaveSystemInstaller>
{
public:
    void InstallBindings(Engine::Di::DiContainer& container) override;
};

} // namespace QuorvelCommon::SaveSystem::Installers

// The same installer under its other name; a context installs one of the two.
namespace DefaultNamespace
{
using SaveSystemInstaller = QuorvelCommon::SaveSystem::Installers::SaveSystemInstaller;
} // namespace DefaultNamespace
