#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Di/DiError.h"
#include "Engine/Di/MonoInstaller.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine::Di
{

// The installers of a context, run in the order they were added.
class InstallerList
{
public:
    using Install = std::function<void(DiContainer&)>;

    // A scene installer component.
    void Add(MonoInstaller& installer)
    {
        entries_.push_back(
            [ref = Ref<MonoInstaller>(&installer)](DiContainer& container)
            {
                MonoInstaller* live = ref.Get();
                if (!live)
                    throw DiError(
                        "A scene installer of the context was destroyed before the container was built.");
                live->InstallBindings(container);
            });
    }

    // A plain or settings-asset installer type, run through its static Install.
    template <class T> void Add()
    {
        entries_.push_back([](DiContainer& container) { T::Install(container); });
    }

    void Add(Install install) { entries_.push_back(std::move(install)); }

    void Run(DiContainer& container) const
    {
        for (const auto& install : entries_)
            install(container);
    }

    std::size_t Count() const { return entries_.size(); }

private:
    std::vector<Install> entries_;
};

} // namespace Engine::Di
