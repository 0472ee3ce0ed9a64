/*
 * Feeds touch and key events into the input queue and reads back the state that a frame would see.
 * Queued events take effect at the next Step, so the tests queue first, step, then check. A press
 * and release queued together are spread over two frames, so that game code polling once a frame
 * can't miss the press.
 */
#include "Engine/Core/Input.h"
#include "Engine/Core/Runtime.h"

#include <gtest/gtest.h>

TEST(Input, PhasesFollowTheFingerAndAQuickTapSpansTwoFrames)
{
    Engine::Runtime runtime;
    using Engine::Input;
    using Engine::TouchPhase;
    Input::QueueTouchDown(0, {10, 10});
    Input::QueueTouchUp(0, {10, 10});
    runtime.Step(0.016f);
    // The release was queued too, but it is held back: the touch shows Began now, Ended in the
    // next frame and is gone in the third.
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    runtime.Step(0.016f);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    runtime.Step(0.016f);
    EXPECT_EQ(Input::TouchCount(), 0);

    Input::QueueTouchDown(3, {0, 0});
    runtime.Step(0.016f);
    runtime.Step(0.016f);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    // Two moves in one frame merge into a single change, measured from the last frame's position:
    // (8, 4) minus (0, 0).
    Input::QueueTouchMove(3, {5, 0});
    Input::QueueTouchMove(3, {8, 4});
    runtime.Step(0.016f);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Engine::Vector2(8, 4));
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
}

TEST(Input, ARepeatedDownIsAMoveAndQuickPressesStayVisible)
{
    Engine::Runtime runtime;
    using Engine::Input;
    using Engine::KeyCode;
    Input::QueueTouchDown(1, {0, 0});
    runtime.Step(0.016f);
    // The finger is already down and was never lifted, so this counts as a move by (3, 4) and adds
    // no second touch.
    Input::QueueTouchDown(1, {3, 4});
    runtime.Step(0.016f);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, Engine::TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Engine::Vector2(3, 4));

    // Pressed and released between two frames: down in one, up in the next.
    Input::QueueKey(KeyCode::Space, true);
    Input::QueueKey(KeyCode::Space, false);
    runtime.Step(0.016f);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space) && Input::GetKey(KeyCode::Space));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));
    runtime.Step(0.016f);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space) || Input::GetKeyDown(KeyCode::Space));
}

TEST(Input, OutOfRangeKeyCodesReadAsUpAndAreNotQueued)
{
    Engine::Runtime runtime;
    // One value below the range, the first one past its end and one far beyond, since a key code
    // used as an index unchecked would read outside the table.
    for (int code : {-1, static_cast<int>(Engine::KeyCode::Count), 100000})
    {
        const auto key = static_cast<Engine::KeyCode>(code);
        Engine::Input::QueueKey(key, true);
        runtime.Step(0.02f);
        EXPECT_FALSE(Engine::Input::GetKey(key));
        EXPECT_FALSE(Engine::Input::GetKeyDown(key));
        EXPECT_FALSE(Engine::Input::GetKeyUp(key));
    }
}
