/*
 * Builds the application's container, then gives each scene that is built afterwards its own
 * container, chained to the application's or to that of another loaded scene. Build must come
 * first, since it registers the two scene handlers that do the per-scene work. Those handlers keep
 * a list of weak references in build order, which lookups by scene name and the final teardown
 * both walk.
 */
#include "Engine/Di/ProjectContext.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Di/DiContainer.h"

#include <algorithm>

namespace Engine::Di
{

ProjectContext::ProjectContext(std::string name) : name_(std::move(name)) {}

ProjectContext::~ProjectContext()
{
    Dispose();
}

void ProjectContext::Build()
{
    if (container_)
        throw DiError("ProjectContext \"" + name_ + "\" was built twice.");
    auto& scenes = SceneManager::Instance();
    auto container = std::make_shared<DiContainer>(name_);
    container->SetScene(&scenes.PersistentScene());
    installers_.Run(*container);
    container->Start();
    // Assigned only after the installers and Start succeed: if either throws, the member stays
    // null, no handlers are registered and Dispose has nothing to do.
    container_ = std::move(container);
    ticks_ = std::make_unique<FrameTicks>(container_);
    builtToken_ = scenes.OnSceneBuilt.Add([this](Scene& scene) { HandleSceneBuilt(scene); });
    unloadingToken_ = scenes.OnSceneUnloading.Add([this](Scene& scene) { HandleSceneUnloading(scene); });
}

void ProjectContext::Dispose()
{
    if (!container_)
        return;
    // A parent scene must be built before its child, so walking backwards disposes children first:
    // with "Game" then "Ui" built on it, "Ui" goes first.
    for (auto at = scenes_.rbegin(); at != scenes_.rend(); ++at)
        if (SceneContext* context = at->Get())
            context->Dispose();
    scenes_.clear();
    if (Runtime::Exists())
    {
        auto& scenes = SceneManager::Instance();
        scenes.OnSceneBuilt.Remove(builtToken_);
        scenes.OnSceneUnloading.Remove(unloadingToken_);
    }
    ticks_.reset();
    // Emptied before disposal, so a nested call to Dispose returns at the null check.
    auto container = std::move(container_);
    container->Dispose();
}

std::shared_ptr<DiContainer> ProjectContext::SceneContainer(const std::string& sceneName) const
{
    SceneContext* context = FindBuilt(sceneName);
    return context ? context->Container() : nullptr;
}

SceneContext* ProjectContext::FindBuilt(const std::string& sceneName) const
{
    // If two loaded scenes share a name, the one built first wins.
    for (const auto& ref : scenes_)
        if (SceneContext* context = ref.Get();
            context && context->Container() && context->GetSceneObject().GetScene()->Name() == sceneName)
            return context;
    return nullptr;
}

void ProjectContext::HandleSceneBuilt(Scene& scene)
{
    std::vector<SceneContext*> found;
    for (SceneObject* root : scene.RootObjects())
        for (SceneContext* context : root->GetComponentsInChildren<SceneContext>(true))
            found.push_back(context);
    // A scene without a context is allowed and simply gets no container.
    if (found.empty())
        return;
    if (found.size() > 1)
        throw DiError("Scene \"" + scene.Name() + "\" has " + std::to_string(found.size()) +
                      " SceneContext components; a scene has one container.");

    SceneContext& context = *found.front();
    std::shared_ptr<DiContainer> parent = container_;
    if (!context.ParentSceneName().empty())
    {
        parent = SceneContainer(context.ParentSceneName());
        if (!parent)
            throw DiError("Scene \"" + scene.Name() + "\" names scene \"" + context.ParentSceneName() +
                          "\" as the parent of its container, but that scene has no built container.");
    }
    context.Build(std::move(parent));
    // Recorded only after Build returns, so a context whose build threw is never listed.
    scenes_.emplace_back(&context);
}

void ProjectContext::HandleSceneUnloading(Scene& scene)
{
    std::erase_if(scenes_,
                  [&scene](const Ref<SceneContext>& ref)
                  {
                      SceneContext* context = ref.Get();
                      // References to contexts already destroyed are dropped here too, whichever
                      // scene is unloading.
                      if (!context)
                          return true;
                      if (context->GetSceneObject().GetScene() != &scene)
                          return false;
                      context->Dispose();
                      return true;
                  });
}

} // namespace Engine::Di
