/*
 * Checks how raw touches become touch, tap and swipe events, and in which order. A case is a list
 * of frames; Run() queues the input of one frame, then steps the runtime, whose tick phase drives
 * the controller. The handlers append each event to a single text log, so one string comparison
 * covers kinds, slots and order together. Two further tests cover a missing event system and more
 * fingers than there are slots.
 */
#include "Cobbler/Game/Input/GameInputController.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
using Engine::Vector2;
using Game::Input::GameInputController;
using Game::Input::TouchData;

// One frame of raw input for the scripted fingers.
using Frame = std::function<void()>;
// Returns the action instead of doing it, so a table can describe input that is queued only when
// its frame comes. The arguments are captured by value, as the closure outlives this call.
Frame Down(int finger, Vector2 at)
{
    return [=] { Engine::Input::QueueTouchDown(finger, at); };
}
Frame Move(int finger, Vector2 at)
{
    return [=] { Engine::Input::QueueTouchMove(finger, at); };
}
Frame Up(int finger, Vector2 at)
{
    return [=] { Engine::Input::QueueTouchUp(finger, at); };
}
Frame Cancel(int finger)
{
    return [=] { Engine::Input::QueueTouchCancel(finger); };
}
// Queues nothing: a finger that is down stays down where it was.
Frame Still()
{
    return [] {};
}

struct Case
{
    const char* name;
    std::vector<Frame> frames;
    std::string expected;
};

// GoogleTest finds this by argument lookup and prints the case's name in its messages in place of
// the raw bytes.
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

// The controller ticked by the runtime, with a UI panel over the left half of the screen, and
// every event it raises written down in order.
class GameInputControllerTest : public ::testing::TestWithParam<Case>
{
protected:
    GameInputControllerTest()
    {
        Engine::Screen::SetSize(540, 960);
        auto* canvas = Engine::SceneObject::CreateUi("Canvas");
        canvas->AddComponent<Engine::UI::Canvas>();
        auto* panel = Engine::SceneObject::CreateUi("Panel", &canvas->GetTransform());
        auto& rect = *panel->GetRectTransform();
        // With anchors from 0 to 0.5 and no extra size, the panel covers x from 0 to 270 over the
        // full height.
        rect.anchorMin = {0.0f, 0.0f};
        rect.anchorMax = {0.5f, 1.0f};
        rect.sizeDelta = {0.0f, 0.0f};
        panel->AddComponent<Engine::UI::Image>();
        // Needed for any event at all: without an event system the controller processes nothing.
        eventSystem = &Engine::SceneObject::Create("EventSystem")->AddComponent<Engine::UI::EventSystem>();
        input.Initialize();
        runtime.AddFrameHandler(Engine::FramePhase::Tick, [this] { input.Tick(); });
        // Makes a handler that writes its word and the slot number, such as "held0". It keeps only
        // the pointer, so pass string literals.
        auto touch = [this](const char* what)
        { return [this, what](TouchData t) { Log(what + std::to_string(t.touchIdx)); }; };
        input.OnTouchStarted.Add(touch("started"));
        input.OnTouchHeld.Add(touch("held"));
        input.OnTouchFinished.Add(touch("finished"));
        input.OnTap.Add([this](Engine::Vector3 at) { Log("tap@" + std::to_string(static_cast<int>(at.x))); });
        input.OnSwipeStarted.Add([this](Engine::Vector3, Engine::Vector3) { Log("swipeStarted"); });
        // Logs the horizontal distance between the two points passed. Moves to +30 and then +60
        // give swipe30 and swipe60, so the distance counts from the start and not from the last
        // move.
        input.OnSwipeInProgress.Add([this](Engine::Vector3 from, Engine::Vector3 to)
                                    { Log("swipe" + std::to_string(static_cast<int>(to.x - from.x))); });
        input.OnSwipeFinished.Add([this](Engine::Vector3, Engine::Vector3) { Log("swipeFinished"); });
    }

    void Run(const std::vector<Frame>& frames)
    {
        for (const Frame& frame : frames)
        {
            // Input has to be queued before the step that is to see it.
            frame();
            runtime.Step(1.0f / 60.0f);
        }
    }
    void Log(const std::string& event) { log += (log.empty() ? "" : " ") + event; }

    Engine::Runtime runtime;
    GameInputController input;
    Engine::UI::EventSystem* eventSystem = nullptr;
    std::string log;
};

TEST_P(GameInputControllerTest, RaisesTheGesturesOfTheFrames)
{
    Run(GetParam().frames);
    EXPECT_EQ(log, GetParam().expected);
}

const Vector2 Field{400.0f, 300.0f}; // right half: no UI there
const Vector2 Panel{100.0f, 300.0f}; // left half: over the UI panel

// The frame of a touch down raises only "started"; "held" begins with the next one. Lifting at
// 460, where the finger last moved, still gives a tap, while lifting at 450 after a move to 430
// gives none. In the last case the final frame lists only the second finger, so it reports as slot
// 0, and swipe10 runs from its own 450 to 460, not from the first finger's 400.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameInputControllerTest,
    ::testing::Values(
        Case{"TapInPlace", {Down(0, Field), Still(), Up(0, Field)}, "started0 held0 tap@400 finished0"},
        Case{"SwipeEndingWhereItLastMoved",
             {Down(0, Field), Move(0, Field + Vector2(30, 0)), Move(0, Field + Vector2(60, 0)),
              Up(0, Field + Vector2(60, 0))},
             "started0 swipeStarted swipe30 held0 swipe60 held0 swipeFinished tap@460 finished0"},
        Case{"SwipeEndingFarFromItsLastPosition",
             {Down(0, Field), Move(0, Field + Vector2(30, 0)), Up(0, Field + Vector2(50, 0))},
             "started0 swipeStarted swipe30 held0 swipeFinished finished0"},
        Case{"MovingOverTheUiHoldsNothingButStillTaps",
             {Down(0, Panel), Move(0, Panel + Vector2(5, 0)), Up(0, Panel + Vector2(5, 0))},
             "started0 swipeStarted swipe5 swipeFinished tap@105 finished0"},
        Case{"CancelledTouchEndsWithoutEvents", {Down(0, Field), Cancel(0), Still()}, "started0"},
        // Slots follow the index in the frame's touch list: once the first finger lifts, the
        // second reports into slot 0.
        Case{"SlotsFollowTheListIndex",
             {Down(0, Field), Down(1, Field + Vector2(50, 0)), Up(0, Field), Move(1, Field + Vector2(60, 0))},
             "started0 held0 started1 tap@400 finished0 held1 swipeStarted swipe10 held0"}));

// Doesn't use the fixture, because that one creates an event system.
TEST(GameInputControllerAlone, ProcessesNothingWithoutAnEventSystem)
{
    Engine::Runtime runtime;
    GameInputController input;
    input.Initialize();
    int events = 0;
    input.OnTouchStarted.Add([&](TouchData) { ++events; });
    input.OnTap.Add([&](Engine::Vector3) { ++events; });
    runtime.AddFrameHandler(Engine::FramePhase::Tick, [&] { input.Tick(); });
    Engine::Input::QueueTouchDown(0, {10, 10});
    runtime.Step(1.0f / 60.0f);
    // Down and up at the same point would be a tap if touches were processed, so both counters get
    // their chance.
    Engine::Input::QueueTouchUp(0, {10, 10});
    runtime.Step(1.0f / 60.0f);
    EXPECT_EQ(events, 0);
}

// Shares the parameterised fixture as a plain test, so it must not call GetParam(), which has no
// value here.
TEST_F(GameInputControllerTest, TouchesBeyondTheTenthAreIgnored)
{
    int started = 0;
    input.OnTouchStarted.Add([&](TouchData) { ++started; });
    // Eleven fingers, 20 pixels apart, go down in a single frame; their x of 400 keeps them clear
    // of the panel.
    for (int finger = 0; finger < 11; ++finger)
        Engine::Input::QueueTouchDown(finger, Field + Vector2(0, 20.0f * finger));
    runtime.Step(1.0f / 60.0f);
    EXPECT_EQ(started, 10);
    // Slots count from 0, so 9 is the last one and holds the tenth finger.
    EXPECT_EQ(input.Slot(9).touchIdx, 9);
}
} // namespace
