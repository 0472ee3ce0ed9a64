/*
 * Feeds touch and mouse input with hand-made frames and compares the notifications they raise with
 * an expected list. A frame first moves the engine clock, then passes the current touches or the
 * mouse state to the input, which calls its listeners. A recorder turns those calls into text, so
 * one comparison checks their order, kind and numbers. Screen size and clock are global engine
 * state, so the fixture sets them before a test and sets them again after it.
 */
#include "Engine/Core/Screen.h"
#include "Engine/Core/Time.h"
#include "QuorvelCommon/PlayerInput/EditorPlayerInput.h"
#include "QuorvelCommon/PlayerInput/TouchPushPlayerInput.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
using Engine::Touch;
using Engine::TouchPhase;
using Engine::Vector2;
using QuorvelCommon::PlayerInput::EditorPlayerInput;
using QuorvelCommon::PlayerInput::IInputListener;
using QuorvelCommon::PlayerInput::TouchPushPlayerInput;

// Writes every notification down, in order.
struct Recorder : IInputListener
{
    void OnInputHold(Vector2 position) override { calls.push_back("hold " + Text(position)); }
    void OnInputDrag(Vector2 offset) override { calls.push_back("drag " + Text(offset)); }
    void OnInputFinished() override { calls.push_back("end"); }
    static std::string Text(Vector2 v)
    {
        char buffer[64];
        // Four decimals hide float rounding: a drag of 20 pixels on a width of 1000 is compared as
        // 0.0200.
        std::snprintf(buffer, sizeof buffer, "%.4f,%.4f", v.x, v.y);
        return buffer;
    }
    std::vector<std::string> calls;
};

Touch At(int finger, Vector2 position, TouchPhase phase)
{
    Touch touch;
    touch.fingerId = finger;
    touch.position = position;
    touch.phase = phase;
    return touch;
}

// A 1000 x 500 screen and a clock that advances by hand.
class PlayerInputTest : public testing::Test
{
protected:
    PlayerInputTest()
    {
        Engine::Time::Reset();
        Engine::Screen::SetSize(1000, 500);
        // The cast names the full listener interface, because Subscribe also accepts listeners of
        // a single event, such as DragOnly below.
        input_.Subscribe(static_cast<IInputListener&>(recorder_));
    }
    ~PlayerInputTest() override
    {
        // The size outlives this fixture, so later tests must not be left with 1000 x 500.
        Engine::Screen::SetSize(1080, 1920);
        Engine::Time::Reset();
    }

    void Frame(std::vector<Touch> touches, float seconds = 0.05f)
    {
        // Time has to move before Process, or the input would measure how long a finger is still
        // with the previous frame's duration.
        Engine::Time::BeginFrame(seconds);
        input_.Process(touches);
    }

    TouchPushPlayerInput input_;
    Recorder recorder_;
};

TEST_F(PlayerInputTest, DragsAreFractionsOfTheScreenAboveTheThreshold)
{
    Frame({At(3, {100, 100}, TouchPhase::Began)});
    Frame({At(3, {100.5f, 100}, TouchPhase::Moved)}); // 0.0005 of the width: no drag
    Frame({At(3, {101, 100}, TouchPhase::Moved)});    // still 0.0005 from the previous position
    EXPECT_TRUE(recorder_.calls.empty());
    // Counted from the last position, 101, although that frame raised no drag: 20 / 1000 across
    // and 10 / 500 up both give 0.02. Small steps are dropped, not saved up.
    Frame({At(3, {121, 110}, TouchPhase::Moved)});
    EXPECT_EQ(recorder_.calls, (std::vector<std::string>{"drag 0.0200,0.0200"}));
}

TEST_F(PlayerInputTest, AStillFingerHoldsEveryFrameOnceTheDelayHasPassed)
{
    Frame({At(0, {500, 250}, TouchPhase::Began)});
    Frame({At(0, {600, 250}, TouchPhase::Moved)}, 0.1f);
    Frame({At(0, {600, 250}, TouchPhase::Stationary)}, 0.15f); // 0.15 s still
    // The one call so far is the drag; 0.15 s is too short for a hold.
    EXPECT_EQ(recorder_.calls.size(), 1u);
    Frame({At(0, {600, 250}, TouchPhase::Stationary)}, 0.15f); // 0.3 s
    // The timer is not reset by a hold, so the next still frame raises another one. Positions are
    // fractions as well: 600 / 1000 and 250 / 500.
    Frame({At(0, {600, 250}, TouchPhase::Stationary)}, 0.15f);
    EXPECT_EQ(recorder_.calls,
              (std::vector<std::string>{"drag 0.1000,0.0000", "hold 0.6000,0.5000", "hold 0.6000,0.5000"}));
}

TEST_F(PlayerInputTest, EndsOfAnyFingerEndTheInputButCancelsDoNot)
{
    Frame({At(0, {100, 100}, TouchPhase::Began)});
    Frame({At(0, {100, 100}, TouchPhase::Stationary), At(1, {300, 300}, TouchPhase::Began)});
    // Finger 0 stays the main finger, yet the end of finger 1 is enough to raise the notification.
    Frame({At(0, {100, 100}, TouchPhase::Stationary), At(1, {300, 300}, TouchPhase::Ended)});
    EXPECT_EQ(recorder_.calls, (std::vector<std::string>{"end"})) << "a second finger lifted";
    EXPECT_EQ(input_.MainTouchId(), 0);
    Frame({At(0, {100, 100}, TouchPhase::Canceled)});
    EXPECT_EQ(recorder_.calls.size(), 1u) << "a cancelled touch raises no end";
    EXPECT_EQ(input_.MainTouchId(), -1);
}

TEST_F(PlayerInputTest, AMainFingerIsChosenOnlyAmongBeginningTouches)
{
    struct Case
    {
        const char* name;
        std::vector<std::vector<Touch>> frames;
        int mainAfter;
    };
    // Position in the list decides, not the finger number: 7 stands before 5 and wins.
    const Case cases[] = {
        {"a finger already down is not taken", {{At(4, {1, 1}, TouchPhase::Moved)}}, -1},
        {"the first beginning touch in device order",
         {{At(4, {1, 1}, TouchPhase::Moved), At(7, {2, 2}, TouchPhase::Began),
           At(5, {3, 3}, TouchPhase::Began)}},
         7},
        {"a main finger that vanished without ending is dropped",
         {{At(2, {1, 1}, TouchPhase::Began)}, {At(9, {5, 5}, TouchPhase::Stationary)}},
         -1},
        {"and the next beginning touch follows it",
         {{At(2, {1, 1}, TouchPhase::Began)},
          {At(9, {5, 5}, TouchPhase::Stationary)},
          {At(6, {5, 5}, TouchPhase::Began)}},
         6},
    };
    for (const Case& c : cases)
    {
        // The main finger is remembered between frames, so each case needs an input of its own.
        TouchPushPlayerInput input;
        for (const auto& frame : c.frames)
            input.Process(frame);
        EXPECT_EQ(input.MainTouchId(), c.mainAfter) << c.name;
    }
}

TEST_F(PlayerInputTest, UnsubscribedListenersHearNothingAndSingleListenersOnlyTheirEvent)
{
    struct DragOnly : QuorvelCommon::PlayerInput::IDragListener
    {
        void OnInputDrag(Vector2) override { ++drags; }
        int drags = 0;
    } drag;
    input_.Subscribe(drag);
    // Removed before the first frame, so an empty record at the end proves that no event reached
    // it.
    input_.Unsubscribe(static_cast<IInputListener&>(recorder_));
    Frame({At(0, {0, 0}, TouchPhase::Began)});
    Frame({At(0, {500, 0}, TouchPhase::Moved)});
    Frame({At(0, {500, 0}, TouchPhase::Ended)});
    EXPECT_EQ(drag.drags, 1);
    EXPECT_TRUE(recorder_.calls.empty());
}

TEST_F(PlayerInputTest, TheMouseVariantHoldsInPixelsAndEndsOnRelease)
{
    // Drags are fractions here too, (300 - 200) / 1000 = 0.1, but holds report the raw pixel
    // position, unlike the touch input.
    EditorPlayerInput mouse;
    Recorder recorder;
    mouse.Subscribe(static_cast<IInputListener&>(recorder));
    auto frame = [&](bool held, Vector2 at)
    {
        Engine::Time::BeginFrame(0.15f);
        mouse.Process(held, at);
    };
    frame(true, {200, 100});
    frame(true, {300, 100});
    frame(true, {300, 100}); // 0.15 s still
    frame(true, {300, 100}); // 0.3 s
    frame(false, {300, 100});
    // The end belongs to the change from held to released; a second released frame adds nothing.
    frame(false, {300, 100});
    EXPECT_EQ(recorder.calls,
              (std::vector<std::string>{"drag 0.1000,0.0000", "hold 300.0000,100.0000", "end"}));
}

} // namespace
