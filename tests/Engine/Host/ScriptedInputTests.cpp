/*
 * Plays scripted gestures into a Runtime and checks what Input shows frame by frame. A gesture
 * only queues events with frame numbers; stepping the runtime feeds those that are due, so the
 * tests never pump the script themselves. Pending reaching zero proves that nothing was left
 * behind.
 */
#include "Engine/Core/Input.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Engine/Host/ScriptedInput.h"

#include <gtest/gtest.h>

namespace
{
using namespace Engine;
using Engine::Host::ScriptedInput;

// One line per frame: "phase@x,y" of finger 0, or "-" without a touch.
std::vector<std::string> Record(Runtime& runtime, int frames)
{
    std::vector<std::string> lines;
    for (int i = 0; i < frames; ++i)
    {
        // The step comes before the read, so entry 0 describes frame 1.
        runtime.Step(1.0f / 60.0f);
        if (Input::TouchCount() == 0)
        {
            lines.push_back("-");
            continue;
        }
        const Touch& t = Input::GetTouch(0);
        // Indexed by the enum's number, so the order here has to match TouchPhase.
        static const char* phases[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
        lines.push_back(std::string(phases[static_cast<int>(t.phase)]) + "@" +
                        std::to_string(int(t.position.x)) + "," + std::to_string(int(t.position.y)));
    }
    return lines;
}

TEST(ScriptedInput, GesturesArriveAtTheirFramesWithTheirPhases)
{
    struct Case
    {
        const char* name;
        std::function<void(ScriptedInput&)> script;
        std::vector<std::string> expected;
    };
    // Gestures end one frame after their last position. The swipe presses in frame 1, moves by
    // (10,20) in frames 2 to 4 and lifts in frame 5. A hold of 3 starting at 1 lifts in frame 4. A
    // path uses one point per frame, and a repeated point reads as Stationary.
    const Case cases[] = {
        {"tap",
         [](ScriptedInput& s) {
             s.Tap(2, {10, 20});
         },
         {"-", "Began@10,20", "Ended@10,20", "-"}},
        {"swipe",
         [](ScriptedInput& s) {
             s.Swipe(1, {0, 0}, {30, 60}, 3);
         },
         {"Began@0,0", "Moved@10,20", "Moved@20,40", "Moved@30,60", "Ended@30,60", "-"}},
        {"hold",
         [](ScriptedInput& s) {
             s.Hold(1, {5, 5}, 3);
         },
         {"Began@5,5", "Stationary@5,5", "Stationary@5,5", "Ended@5,5", "-"}},
        {"path",
         [](ScriptedInput& s) {
             s.Path(2, {{1, 1}, {1, 1}, {4, 2}});
         },
         {"-", "Began@1,1", "Stationary@1,1", "Moved@4,2", "Ended@4,2"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Runtime runtime;
        ScriptedInput script(runtime);
        c.script(script);
        EXPECT_EQ(Record(runtime, static_cast<int>(c.expected.size())), c.expected);
        EXPECT_EQ(script.Pending(), 0u);
    }
}

TEST(ScriptedInput, LateEventsAreFedAtTheNextFrameInTheirOrder)
{
    // After two steps, both halves of a tap at frame 1 (down in 1, up in 2) are already overdue.
    Runtime runtime;
    ScriptedInput script(runtime);
    runtime.Step(1.0f / 60.0f);
    runtime.Step(1.0f / 60.0f);
    script.Tap(1, {7, 7}, 3); // frame 1 has passed: down now, up after it
    script.Down(3, {1, 1}, 4);
    EXPECT_EQ(script.LastFrame(), 3);
    runtime.Step(1.0f / 60.0f);
    // The input queue keeps arrival order: the release waits a frame, and what follows with it.
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    runtime.Step(1.0f / 60.0f);
    // Finger 3 stays listed while it ends, so finger 4 takes index 1.
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 4);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    EXPECT_EQ(script.Pending(), 0u);
}

TEST(ScriptedInput, RejectsGesturesWithoutDuration)
{
    Runtime runtime;
    ScriptedInput script(runtime);
    EXPECT_THROW(script.Swipe(1, {0, 0}, {1, 1}, 0), std::invalid_argument);
    EXPECT_THROW(script.Hold(1, {0, 0}, 0), std::invalid_argument);
    EXPECT_THROW(script.Path(1, {}), std::invalid_argument);
    // The refused calls must not leave half a gesture queued.
    EXPECT_EQ(script.Pending(), 0u);
}

} // namespace
