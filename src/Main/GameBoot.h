#pragma once

#include "DeveloperOptions.h"
#include "Engine/Host/LaunchOptions.h"

#include <memory>
#include <string>

namespace Engine::Di
{
class DiContainer;
}

// The composition root: registers the content, builds the application container and loads
// the first scene. The host calls StartGame once the engine runtime exists and StopGame
// before it goes away (the application container is torn down there).
void StartGame(const Engine::Host::LaunchOptions& options, const DeveloperOptions& developer = {});
void StopGame();
// The first half of StartGame: content and application container, no scene loaded yet.
void BootApplication(const Engine::Host::LaunchOptions& options, const DeveloperOptions& developer = {});
// False when the save at the tear-down failed (the error is logged): the process must not report
// success then.
bool GameSavedAtExit();

// The container of a loaded scene of the running game, or null.
std::shared_ptr<Engine::Di::DiContainer> SceneContainer(const std::string& sceneName);
