#pragma once

#include "Engine/Core/Math.h"

namespace QuorvelCommon::PlayerInput
{

class IHoldListener
{
public:
    virtual ~IHoldListener() = default;
    // The still finger's place, as a fraction of the screen (the mouse variant gives pixels).
    virtual void OnInputHold(Engine::Vector2 position) = 0;
};

} // namespace QuorvelCommon::PlayerInput
