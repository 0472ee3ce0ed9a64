#pragma once

#include "Engine/Core/Input.h"
#include "Engine/Di/ITickable.h"
#include "Engine/Di/Interfaces.h"
#include "QuorvelCommon/PlayerInput/BasePlayerInput.h"

#include <vector>

namespace QuorvelCommon::PlayerInput
{

// Follows one main finger: the first touch that begins while there is none. Drags and holds
// come from the main finger only; the end of any finger (ended, not cancelled) ends the input.
class TouchPushPlayerInput : public BasePlayerInput, public Engine::Di::ITickable
{
public:
    using Interfaces = Engine::Di::Interfaces<IPlayerInput>;

    void Tick() override { Process(Engine::Input::Touches()); }
    // One frame of the rules over the given touches, in the device's order.
    void Process(const std::vector<Engine::Touch>& touches);

    int MainTouchId() const { return mainTouchId; }

private:
    Engine::Vector2 prevPos{0.0f};
    int mainTouchId = -1;
    float lastMoveTime = 0.0f;
};

} // namespace QuorvelCommon::PlayerInput
