#pragma once

#include "Engine/Di/Installer.h"

namespace QuorvelCommon::RateUs::Example
{

// The example scene's controller, model and view, and the level as the progress value.
class ExampleRateUsInstaller : public Engine::Di::Installer<ExampleRateUsInstaller>
{
public:
    void InstallBindings(Engine::Di::DiContainer& container) override;
};

} // namespace QuorvelCommon::RateUs::Example
