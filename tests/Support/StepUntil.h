#pragma once

#include "Engine/Core/Runtime.h"

#include <chrono>
#include <functional>
#include <thread>

namespace TestSupport
{

// Steps the runtime frame by frame until `done` holds, for work that finishes on another thread
// (HTTP, start-up checks); false after `wallSeconds` of real time.
inline bool StepUntil(Engine::Runtime& runtime, const std::function<bool()>& done, double wallSeconds = 10.0,
                      float dt = 1.0f / 60.0f)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
    while (!done())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        runtime.Step(dt);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

} // namespace TestSupport
