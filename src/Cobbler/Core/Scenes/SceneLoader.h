#pragma once

#include "Cobbler/Core/Scenes/SceneType.h"
#include "Engine/Async/Task.h"
#include "Engine/Core/SceneManager.h"

#include <string>

namespace Core::Scenes
{

class SceneLoader
{
public:
    // Replaces the loaded scenes by the named one.
    void LoadScene(const std::string& name);
    // Completes once the scene has loaded and its activation is allowed; the activation itself
    // follows on the next frame.
    Engine::Async::Task<void> LoadSceneAsync(SceneType sceneType, Engine::LoadSceneMode mode);
    // Starts unloading and returns at once.
    void UnloadSceneAsync(SceneType sceneType);
    std::string GetSceneNameByType(SceneType type) const;
};

} // namespace Core::Scenes
