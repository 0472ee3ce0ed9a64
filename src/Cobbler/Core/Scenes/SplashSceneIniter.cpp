/*
 * Asks the loader for the Loading scene's name and loads it in place of the current scenes.
 */
#include "Cobbler/Core/Scenes/SplashSceneIniter.h"

namespace Core::Scenes
{

void SplashSceneIniter::RunSceneFlow()
{
    sceneLoader_.LoadScene(sceneLoader_.GetSceneNameByType(SceneType::Loading));
}

} // namespace Core::Scenes
