#pragma once

#include "Engine/Di/Installer.h"

namespace QuorvelCommon::RateUs::Installer
{

// The prompt's services with the popup found in the scene, IRateUs as the popup flow, and the
// saved RateUsData (loaded, or its file created, here). The game binds IRateConditionalProvider;
// RateSettingsInstaller and the save container must be installed first.
class RateUsInstaller : public Engine::Di::Installer<RateUsInstaller>
{
public:
    void InstallBindings(Engine::Di::DiContainer& container) override;
};

} // namespace QuorvelCommon::RateUs::Installer
