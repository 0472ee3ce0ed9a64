#pragma once

#include "Engine/Di/Installer.h"

#include <string>

namespace Ads
{

// Binds AdsSelfTest for a placement (the command line's --ad-test).
class AdsSelfTestInstaller : public Engine::Di::Installer<AdsSelfTestInstaller>
{
public:
    AdsSelfTestInstaller(std::string placement, bool waitForServerValues)
        : placement_(std::move(placement)), waitForServerValues_(waitForServerValues)
    {
    }
    void InstallBindings(Engine::Di::DiContainer& container) override;

private:
    std::string placement_;
    bool waitForServerValues_;
};

} // namespace Ads
