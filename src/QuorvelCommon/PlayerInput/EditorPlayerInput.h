#pragma once

#include "Engine/Di/ITickable.h"
#include "Engine/Di/Interfaces.h"
#include "QuorvelCommon/PlayerInput/BasePlayerInput.h"

namespace QuorvelCommon::PlayerInput
{

// The desktop variant: the primary mouse button is the finger. Its hold position is in
// pixels, not a fraction of the screen as the touch variant gives.
class EditorPlayerInput : public BasePlayerInput, public Engine::Di::ITickable
{
public:
    using Interfaces = Engine::Di::Interfaces<IPlayerInput>;

    void Tick() override;
    // One frame of the rules: whether the button is held and where the pointer is, in pixels.
    void Process(bool buttonHeld, Engine::Vector2 pointer);

private:
    Engine::Vector2 prevPos{0.0f};
    bool touchExisted = false;
    float lastMoveTime = 0.0f;
};

} // namespace QuorvelCommon::PlayerInput
