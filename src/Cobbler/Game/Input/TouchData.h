#pragma once

#include "Engine/Core/Math.h"

namespace Game::Input
{

// One touch slot's record; it persists between touches and is cleared only when a new touch
// begins in its slot.
struct TouchData
{
    int touchIdx = 0;
    float time = 0.0f;
    Engine::Vector2 position{0.0f};
    bool wasMoved = false;
    bool wasOverUI = false;

    void Reset();
};

} // namespace Game::Input
