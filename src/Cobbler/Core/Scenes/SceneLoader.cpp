/*
 * Wraps the engine's scene manager so that scenes can be loaded and unloaded by type. The async
 * calls turn the type into a name first, so an unknown type fails before the engine is asked.
 */
#include "Cobbler/Core/Scenes/SceneLoader.h"

#include "Engine/Async/Delay.h"

#include <stdexcept>

namespace Core::Scenes
{
namespace
{
// The engine's progress for a scene that is loaded and waits for activation.
constexpr float ReadyProgress = 0.9f;
} // namespace

void SceneLoader::LoadScene(const std::string& name)
{
    Engine::SceneManager::Instance().LoadScene(name);
}

Engine::Async::Task<void> SceneLoader::LoadSceneAsync(SceneType sceneType, Engine::LoadSceneMode mode)
{
    auto operation = Engine::SceneManager::Instance().LoadSceneAsync(GetSceneNameByType(sceneType), mode);
    // Activation is held back, so progress stops at 0.9; waiting for 1.0 here would never end.
    operation->SetAllowSceneActivation(false);
    while (operation->Progress() < ReadyProgress)
        co_await Engine::Async::NextFrame();
    operation->SetAllowSceneActivation(true);
}

void SceneLoader::UnloadSceneAsync(SceneType sceneType)
{
    (void)Engine::SceneManager::Instance().UnloadSceneAsync(GetSceneNameByType(sceneType));
}

std::string SceneLoader::GetSceneNameByType(SceneType type) const
{
    switch (type)
    {
    case SceneType::Loading:
        return "Loading";
    case SceneType::Game:
        return "Game";
    case SceneType::Ui:
        return "Ui";
    }
    // Reached only by a value outside the enum: 3 gives "Unknown scene type 3".
    throw std::invalid_argument("Unknown scene type " + std::to_string(static_cast<int>(type)));
}

} // namespace Core::Scenes
