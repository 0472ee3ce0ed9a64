#pragma once

#include "Engine/Di/Installer.h"

namespace Installers
{

// The Hindi switch, in iOS builds only.
class HindiLocalizationOnIOSFixInstaller : public Engine::Di::Installer<HindiLocalizationOnIOSFixInstaller>
{
public:
    void InstallBindings(Engine::Di::DiContainer& container) override;
};

} // namespace Installers
