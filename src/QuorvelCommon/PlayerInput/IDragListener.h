#pragma once

#include "Engine/Core/Math.h"

namespace QuorvelCommon::PlayerInput
{

class IDragListener
{
public:
    virtual ~IDragListener() = default;
    // This frame's movement of the main finger, as a fraction of the screen size.
    virtual void OnInputDrag(Engine::Vector2 offset) = 0;
};

} // namespace QuorvelCommon::PlayerInput
