#pragma once

#include "DeveloperOptions.h"
#include "Engine/Host/LaunchOptions.h"

// The composition root: registers the content, builds the application container and loads
// the first scene. The host calls StartGame once the engine runtime exists and StopGame
// before it goes away (the application container is torn down there).
void StartGame(const Engine::Host::LaunchOptions& options, const DeveloperOptions& developer = {});
void StopGame();
// False when the save at the tear-down failed (the error is logged): the process must not report
// success then.
bool GameSavedAtExit();
