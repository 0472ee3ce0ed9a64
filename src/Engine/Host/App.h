#pragma once

#include "Engine/Host/LaunchOptions.h"

#include <functional>

namespace Engine::Host
{

class ScriptedInput;

// What a started app may use of its host.
struct AppContext
{
    const LaunchOptions& options;
    // Scripted touches, fed at the frames they name (tests, bots, demo finger paths).
    ScriptedInput& input;
};

// What a run starts and stops: the game, or a demo scene. `start` runs once the engine runtime
// exists and before the first frame; `stop` runs after the last frame, before the runtime goes.
struct App
{
    std::function<void(AppContext&)> start;
    std::function<void()> stop;
};

} // namespace Engine::Host
