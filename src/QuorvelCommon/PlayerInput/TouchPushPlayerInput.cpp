/*
 * Turns each frame's touch list into end, drag and hold events. Ends are sent first, then a main
 * finger is chosen if there is none, and that finger's phase decides the rest. The finger's id,
 * last position and last move time carry over between frames.
 */
#include "QuorvelCommon/PlayerInput/TouchPushPlayerInput.h"

#include <algorithm>

namespace QuorvelCommon::PlayerInput
{

void TouchPushPlayerInput::Process(const std::vector<Engine::Touch>& touches)
{
    using Engine::TouchPhase;
    if (touches.empty())
        return;
    for (const Engine::Touch& touch : touches)
        if (touch.phase == TouchPhase::Ended)
            PushTouchEndEvent();

    if (mainTouchId < 0)
    {
        const auto began = std::find_if(touches.begin(), touches.end(),
                                        [](const Engine::Touch& t) { return t.phase == TouchPhase::Began; });
        if (began == touches.end())
            return;
        mainTouchId = began->fingerId;
    }
    const auto main = std::find_if(touches.begin(), touches.end(),
                                   [this](const Engine::Touch& t) { return t.fingerId == mainTouchId; });
    // The main finger is no longer reported, so it is dropped without an end event and a later
    // touch can take over.
    if (main == touches.end())
    {
        mainTouchId = -1;
        return;
    }

    const Engine::Vector2 screen = ScreenSize();
    const float now = Now();
    switch (main->phase)
    {
    case TouchPhase::Began:
        prevPos = main->position;
        lastMoveTime = now;
        break;
    case TouchPhase::Moved:
    {
        // Dividing by the screen size makes the offset a fraction: 54 pixels across a 1080 pixel
        // width give 0.05, above the default threshold of 0.01.
        const Engine::Vector2 offset = (main->position - prevPos) / screen;
        if (glm::length(offset) > Settings().MoveThreshold())
            PushDragEvent(offset);
        // Updated below the threshold too, so small movements do not add up over frames, and each
        // one restarts the hold delay.
        prevPos = main->position;
        lastMoveTime = now;
        break;
    }
    case TouchPhase::Stationary:
        // The time is not reset here, so once the delay has passed the hold repeats on each
        // stationary frame.
        if (now - lastMoveTime > Settings().HoldDelay())
            PushHoldEvent(main->position / screen);
        break;
    case TouchPhase::Ended:
    case TouchPhase::Canceled:
        // The loop above has already announced an ended finger; a cancelled one is forgotten
        // silently.
        mainTouchId = -1;
        break;
    }
}

} // namespace QuorvelCommon::PlayerInput
