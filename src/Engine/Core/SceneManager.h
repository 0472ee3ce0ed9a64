#pragma once

#include "Engine/Core/AsyncOperation.h"
#include "Engine/Core/Event.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine
{

class Scene;

enum class LoadSceneMode
{
    Single,
    Additive,
};

// Scenes are registered by name with a builder. Loads run over frames: progress climbs to
// 0.9, waits there until activation is allowed, then the scene is built and activated.
class SceneManager
{
public:
    using Builder = std::function<void(Scene&)>;

    // Name of the scene that keeps objects across single loads.
    static constexpr const char* PersistentSceneName = "DontDestroyOnLoad";

    SceneManager();
    ~SceneManager();

    static SceneManager& Instance();

    void RegisterScene(const std::string& name, Builder builder);
    bool HasScene(const std::string& name) const;

    // Replaces the loaded scenes by this one; it is built on the next frame.
    void LoadScene(const std::string& name);
    // Throws for a name that is not registered.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name, LoadSceneMode mode);
    // Unloading happens on the next frame; the operation is done then.
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);

    Scene* GetActiveScene() const { return active_; }
    void SetActiveScene(Scene& scene) { active_ = &scene; }
    Scene* GetSceneByName(const std::string& name) const;
    std::vector<Scene*> LoadedScenes() const;
    Scene& PersistentScene() { return *persistent_; }

    // Frames a load takes to reach 0.9.
    void SetLoadFrames(int frames) { loadFrames_ = frames < 1 ? 1 : frames; }

    // After a scene's builder ran, before its components wake (the injection container
    // builds the scene's container here).
    Event<Scene&> OnSceneBuilt;
    // After the components of a new scene woke.
    Event<Scene&, LoadSceneMode> OnSceneLoaded;
    // Before a scene's objects are destroyed.
    Event<Scene&> OnSceneUnloading;
    Event<const std::string&> OnSceneUnloaded;

    // Advances pending loads and unloads; called by the runtime once per frame.
    void Update();
    // Unloads everything, the persistent scene last.
    void UnloadAll();

private:
    struct PendingLoad
    {
        std::shared_ptr<AsyncOperation> operation;
        LoadSceneMode mode;
        int frames;
    };

    void Activate(PendingLoad& load);
    void Unload(Scene& scene, bool silent = false);
    // Marks the operation done and raises its event, whose handlers' errors are logged.
    static void Complete(AsyncOperation& operation);
    void DestroyRoots(Scene& scene);

    std::map<std::string, Builder> builders_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> persistent_;
    Scene* active_ = nullptr;
    Scene* untitled_ = nullptr;
    std::vector<PendingLoad> loads_;
    std::vector<std::shared_ptr<AsyncOperation>> unloads_;
    int loadFrames_ = 3;
};

} // namespace Engine
