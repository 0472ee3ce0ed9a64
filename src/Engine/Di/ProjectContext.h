#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Di/FrameTicks.h"
#include "Engine/Di/InstallerList.h"
#include "Engine/Di/SceneContext.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine
{
class Scene;
}

namespace Engine::Di
{
class DiContainer;

// The application container and the builder of every scene's container. The composition root
// adds the installers, builds it before the first scene loads, and disposes it before the
// engine runtime goes away:
//
//     project.AddInstaller<ProjectInstaller>();
//     project.AddInstaller<SettingsInstaller>();
//     project.Build();
//     SceneManager::Instance().LoadScene("Splash");
//
// Objects it instantiates live in the scene that survives loads.
class ProjectContext
{
public:
    explicit ProjectContext(std::string name = "Application");
    ~ProjectContext();
    ProjectContext(const ProjectContext&) = delete;
    ProjectContext& operator=(const ProjectContext&) = delete;

    void AddInstaller(MonoInstaller& installer) { installers_.Add(installer); }
    template <class T> void AddInstaller() { installers_.Add<T>(); }
    void AddInstaller(InstallerList::Install install) { installers_.Add(std::move(install)); }

    // Installs, creates the eager bindings, runs Initialize, starts the ticks, and from now on
    // builds the SceneContext of each scene that loads and disposes it when the scene unloads.
    void Build();
    // The scene containers (last built first), then the application container's Dispose entry
    // points in reverse binding order; the ticks stop.
    void Dispose();

    // Null before Build and after Dispose.
    const std::shared_ptr<DiContainer>& Container() const { return container_; }
    // The container of a loaded scene, or null.
    std::shared_ptr<DiContainer> SceneContainer(const std::string& sceneName) const;

private:
    void HandleSceneBuilt(Scene& scene);
    void HandleSceneUnloading(Scene& scene);
    SceneContext* FindBuilt(const std::string& sceneName) const;

    std::string name_;
    InstallerList installers_;
    std::shared_ptr<DiContainer> container_;
    std::unique_ptr<FrameTicks> ticks_;
    std::vector<Ref<SceneContext>> scenes_;
    std::uint64_t builtToken_ = 0;
    std::uint64_t unloadingToken_ = 0;
};

} // namespace Engine::Di
