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
    Input::QueueTouchMove(3, {5, 0});
    Input::QueueTouchMove(3, {8, 4});
    runtime.Step(0.016f);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Engine::Vector2(8, 4));
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
}
