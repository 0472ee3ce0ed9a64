#pragma once

#include "Engine/Di/BindBuilders.h"

#include <utility>

namespace Engine::Di
{

// Anything that adds bindings to a container.
class IInstaller
{
public:
    virtual ~IInstaller() = default;
    virtual void InstallBindings(DiContainer& container) = 0;
};

// A plain installer that other installers run: `SignalInstaller::Install(container)`; its
// constructor arguments follow the container.
template <class Derived> class Installer : public IInstaller
{
public:
    template <class... Args> static void Install(DiContainer& container, Args&&... args)
    {
        Derived installer(std::forward<Args>(args)...);
        installer.InstallBindings(container);
    }
};

} // namespace Engine::Di
