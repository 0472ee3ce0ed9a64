#pragma once

#include "Engine/Di/Installer.h"
#include "Sdk/Installers/SdkOptions.h"

namespace Sdk::Installers
{

// Binds the stand-ins of the outside services, each a single instance, with their settings read
// from assets/settings and changed by the command line's options.
class SdkInstaller : public Engine::Di::Installer<SdkInstaller>
{
public:
    explicit SdkInstaller(SdkOptions options = {}) : options_(std::move(options)) {}
    void InstallBindings(Engine::Di::DiContainer& container) override;

private:
    SdkOptions options_;
};

} // namespace Sdk::Installers
