#include "GameBoot.h"

#include "Engine/Core/Log.h"

void StartGame(const Engine::Host::LaunchOptions&) { Engine::Log::Info("Cobbler starting"); }

void StopGame() {}
