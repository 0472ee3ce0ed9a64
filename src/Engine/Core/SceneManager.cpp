/*
 * Loads and unloads scenes in step with the frame. Requests only queue an operation; Update then
 * runs the unloads first, advances the loads and hands those whose turn has come to Activate,
 * which builds the scene through its registered builder. Unload tears a scene down and picks
 * another active scene if needed, and Complete finishes the operation the caller holds. The
 * persistent scene is kept apart from scenes_ and survives single loads.
 */
#include "Engine/Core/SceneManager.h"

#include "Engine/Core/DeferredLifecycle.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"

#include <algorithm>
#include <stdexcept>

namespace Engine
{
namespace
{
constexpr float ReadyProgress = 0.9f;
constexpr const char* UntitledSceneName = "Untitled";
} // namespace

SceneManager::SceneManager()
{
    // Kept out of scenes_, so neither a Single load nor GetSceneByName reaches it.
    persistent_ = std::make_unique<Scene>(PersistentSceneName);
    persistent_->loaded_ = true;
    // Objects made before the first load (tests, the application container) need a home.
    auto untitled = std::make_unique<Scene>(UntitledSceneName);
    untitled->loaded_ = true;
    active_ = untitled.get();
    untitled_ = untitled.get();
    scenes_.push_back(std::move(untitled));
}

SceneManager::~SceneManager() = default;

SceneManager& SceneManager::Instance()
{
    return Runtime::Current().Scenes();
}

void SceneManager::RegisterScene(const std::string& name, Builder builder)
{
    builders_[name] = std::move(builder);
}

bool SceneManager::HasScene(const std::string& name) const
{
    return builders_.contains(name);
}

void SceneManager::LoadScene(const std::string& name)
{
    (void)LoadSceneAsync(name, LoadSceneMode::Single);
    loads_.back().frames = loadFrames_ - 1; // no progress to show: ready on the next frame
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode)
{
    if (!HasScene(name))
        throw std::runtime_error("Scene '" + name + "' cannot be loaded: it is not registered");
    auto operation = std::make_shared<AsyncOperation>();
    operation->sceneName_ = name;
    loads_.push_back({operation, mode, 0});
    return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name)
{
    // The name is not checked here: Update logs an error for one that is not loaded, and still
    // completes the operation.
    auto operation = std::make_shared<AsyncOperation>();
    operation->sceneName_ = name;
    unloads_.push_back(operation);
    return operation;
}

Scene* SceneManager::GetSceneByName(const std::string& name) const
{
    for (const auto& scene : scenes_)
        if (scene->Name() == name)
            return scene.get();
    return nullptr;
}

std::vector<Scene*> SceneManager::LoadedScenes() const
{
    std::vector<Scene*> loaded;
    for (const auto& scene : scenes_)
        loaded.push_back(scene.get());
    return loaded;
}

void SceneManager::Update()
{
    // The queue is taken over first, so an unload requested by a handler during this pass lands in
    // unloads_ and waits for the next Update.
    auto unloads = std::move(unloads_);
    unloads_.clear();
    for (auto& operation : unloads)
    {
        if (Scene* scene = GetSceneByName(operation->sceneName_))
            Unload(*scene);
        else
            Log::Error("Scene '" + operation->sceneName_ + "' cannot be unloaded: it is not loaded");
        Complete(*operation);
    }

    auto loads = std::move(loads_);
    loads_.clear();
    std::vector<PendingLoad> waiting;
    bool blocked = false; // scenes activate in the order they were requested
    for (auto& load : loads)
    {
        // With loadFrames_ at 3, a load passes 0.3, 0.6 and 0.9 on three updates; the cap keeps it
        // at 3 while it waits for activation.
        load.frames = std::min(load.frames + 1, loadFrames_);
        const bool ready = load.frames >= loadFrames_;
        // Exactly the ready value once loaded: callers compare against it.
        load.operation->progress_ =
            ready ? ReadyProgress
                  : ReadyProgress * static_cast<float>(load.frames) / static_cast<float>(loadFrames_);
        if (!blocked && ready && load.operation->allowActivation_)
            Runtime::Guard("Scene load", [&] { Activate(load); });
        else
        {
            // One load that cannot activate holds back those behind it: if A waits for permission,
            // B requested later stays at 0.9 even when allowed.
            blocked = true;
            waiting.push_back(std::move(load));
        }
    }
    // Loads requested by handlers during the pass are newer, so they go behind the waiting ones.
    waiting.insert(waiting.end(), std::make_move_iterator(loads_.begin()),
                   std::make_move_iterator(loads_.end()));
    loads_ = std::move(waiting);
}

void SceneManager::Complete(AsyncOperation& operation)
{
    operation.progress_ = 1.0f;
    operation.done_ = true;
    Runtime::Guard("Scene operation completed", [&operation] { operation.OnCompleted.Raise(); });
}

void SceneManager::Activate(PendingLoad& load)
{
    const std::string name = load.operation->sceneName_;
    if (load.mode == LoadSceneMode::Single)
    {
        // The old scenes go before the new one is built, so a failed build does not bring them
        // back. LoadedScenes returns a copy, which lets Unload shrink scenes_ during the walk.
        for (Scene* scene : LoadedScenes())
            Unload(*scene);
    }

    auto owned = std::make_unique<Scene>(name);
    Scene* scene = owned.get();
    scenes_.push_back(std::move(owned));
    Scene* previous = active_;
    std::string error;
    {
        DeferredLifecycle defer;
        // Active during the build, so that objects the builder creates without a parent become
        // roots of this scene.
        active_ = scene;
        try
        {
            builders_.at(name)(*scene);
            scene->loaded_ = true;
            if (load.mode == LoadSceneMode::Additive && previous)
                active_ = previous;
            OnSceneBuilt.Raise(*scene);
        }
        catch (const std::exception& e)
        {
            error = e.what();
        }
        catch (...)
        {
            error = "unknown error";
        }
        // Torn down while the deferral still holds its components back: a scene whose build or
        // container failed must not wake uninjected or keep anything running.
        if (!error.empty())
            Runtime::Guard("Scene teardown", [&] { Unload(*scene, true); });
    }
    // Needed again after a failed additive build: Unload has then moved active_ to the first scene
    // in the list.
    if (load.mode == LoadSceneMode::Additive && previous && GetSceneByName(previous->Name()))
        active_ = previous;

    if (!error.empty())
    {
        Log::Error("Scene failed to load: " + name + ": " + error);
        load.operation->error_ = error;
        Complete(*load.operation);
        return;
    }
    Log::Info("Scene loaded: " + name + (load.mode == LoadSceneMode::Single ? " (Single)" : " (Additive)"));
    Runtime::Guard("Scene loaded handler", [&] { OnSceneLoaded.Raise(*scene, load.mode); });
    Complete(*load.operation);
}

void SceneManager::Unload(Scene& scene, bool silent)
{
    // Copied because the erase below frees the scene, while the log and OnSceneUnloaded still need
    // its name.
    const std::string name = scene.Name();
    silent = silent || &scene == untitled_;
    Runtime::Guard("Scene unloading handler", [&] { OnSceneUnloading.Raise(scene); });
    DestroyRoots(scene);
    scene.loaded_ = false;
    std::erase_if(scenes_, [&scene](const auto& s) { return s.get() == &scene; });
    if (untitled_ == &scene)
        untitled_ = nullptr;
    // Falls back to the oldest remaining scene, or to the persistent one when none is left.
    if (active_ == &scene)
        active_ = scenes_.empty() ? persistent_.get() : scenes_.front().get();
    if (!silent)
        Log::Info("Scene unloaded: " + name);
    Runtime::Guard("Scene unloaded handler", [&] { OnSceneUnloaded.Raise(name); });
}

void SceneManager::UnloadAll()
{
    loads_.clear();
    unloads_.clear();
    while (!scenes_.empty())
        Unload(*scenes_.back());
    DestroyRoots(*persistent_);
}

void SceneManager::DestroyRoots(Scene& scene)
{
    // One at a time from the live list, not a snapshot: a teardown hook may destroy another
    // root or leave a new one in the scene, which must not outlive it untorn. First root first,
    // taken from the back of the reversed list: erasing the front of n roots each time made the
    // unload quadratic.
    std::reverse(scene.roots_.begin(), scene.roots_.end());
    // Roots A, B, C are now C, B, A, so A is destroyed first; a root added meanwhile lands at the
    // back and is next. The loop relies on DestroyNow taking the root off the list.
    while (!scene.roots_.empty())
        Runtime::Current().DestroyNow(*scene.roots_.back());
}

} // namespace Engine
