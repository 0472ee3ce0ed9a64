#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Di/FrameTicks.h"
#include "Engine/Di/InstallerList.h"

#include <memory>
#include <string>

namespace Engine::Di
{
class DiContainer;

// The container of one scene: a component on the scene's context object, listing the scene's
// installers. When the scene has been built (before its components wake) the ProjectContext
// builds it: installers, then the injection of every component of the scene (inactive ones
// included), then the eager bindings and Initialize. Its ticks run until the scene unloads.
class SceneContext : public Component
{
public:
    void AddInstaller(MonoInstaller& installer) { installers_.Add(installer); }
    template <class T> void AddInstaller() { installers_.Add<T>(); }
    void AddInstaller(InstallerList::Install install) { installers_.Add(std::move(install)); }

    // The loaded scene whose container is this one's parent (the Ui scene names "Game");
    // empty for the application container.
    void SetParentSceneName(std::string name) { parentSceneName_ = std::move(name); }
    const std::string& ParentSceneName() const { return parentSceneName_; }

    // Null until built and after disposal.
    const std::shared_ptr<DiContainer>& Container() const { return container_; }

    void Build(std::shared_ptr<DiContainer> parent);
    // Dispose entry points in reverse binding order, stop the ticks, release the container.
    void Dispose();

    void OnDestroy() override { Dispose(); }

private:
    InstallerList installers_;
    std::string parentSceneName_;
    std::shared_ptr<DiContainer> container_;
    std::unique_ptr<FrameTicks> ticks_;
};

} // namespace Engine::Di
