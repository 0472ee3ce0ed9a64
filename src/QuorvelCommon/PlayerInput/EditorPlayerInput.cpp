/*
 * Turns each frame's button state and pointer position into a drag, hold or end event, judged
 * against the position and last move time kept from earlier frames.
 */
#include "QuorvelCommon/PlayerInput/EditorPlayerInput.h"

#include "Engine/Core/Input.h"

namespace QuorvelCommon::PlayerInput
{

void EditorPlayerInput::Tick()
{
    Process(Engine::Input::GetMouseButton(0), Engine::Input::MousePosition());
}

void EditorPlayerInput::Process(bool buttonHeld, Engine::Vector2 pointer)
{
    if (buttonHeld)
    {
        const float now = Now();
        if (!touchExisted)
        {
            // Starting from the pointer makes the first frame's offset zero, so a press is no
            // jump.
            prevPos = pointer;
            touchExisted = true;
            lastMoveTime = now;
        }
        const Engine::Vector2 offset = (pointer - prevPos) / ScreenSize();
        if (glm::length(offset) > Settings().MoveThreshold())
        {
            PushDragEvent(offset);
            lastMoveTime = now;
        }
        else if (now - lastMoveTime > Settings().HoldDelay())
            PushHoldEvent(pointer);
        // Updated even below the threshold, so slow movement does not add up to a drag.
        prevPos = pointer;
    }
    else if (touchExisted)
    {
        PushTouchEndEvent();
        touchExisted = false;
    }
}

} // namespace QuorvelCommon::PlayerInput
