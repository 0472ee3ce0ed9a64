/*
 * Steps a Runtime with an Animator in it and checks states, transitions, triggers, poses and
 * events. The fixture wires a looping Idle and a one-second FixParts clip into a controller and
 * puts a recorder on the animator's object. As frames advance, the events passed on the way land
 * in the recorder's log and the pose is written to a child object. Clips and controller are shared
 * with the animator, so tests can extend them after it was created.
 */
#include "Engine/Animation/AnimationEventReceiver.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Support/LogCapture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using Engine::AnimationClip;
using Engine::Animator;
using Engine::AnimatorController;

namespace
{
// Records every event it receives; "Throw" throws.
class Recorder : public Engine::Component, public Engine::AnimationEventReceiver
{
public:
    // Handlers are registered on construction, so they are in place before the first frame. A
    // handler may take the event or no argument.
    Recorder()
    {
        for (const char* name : {"Begin", "Mid", "Done", "Loop"})
            OnAnimationEvent(name,
                             [this](const Engine::AnimationEvent& e) { log.push_back(e.functionName); });
        // Throws without logging, so the log holds only events that were handled normally.
        OnAnimationEvent("Throw", [] { throw std::runtime_error("handler failed"); });
    }
    std::vector<std::string> log;
};

// The length is set explicitly, so the timings in the tests do not depend on which keys or events
// a clip has.
std::shared_ptr<AnimationClip> MakeClip(const std::string& name, float length, bool loop = false)
{
    auto clip = std::make_shared<AnimationClip>(name);
    clip->SetLength(length);
    clip->SetLooping(loop);
    return clip;
}

long Count(const std::vector<std::string>& log, const std::string& name)
{
    return std::count(log.begin(), log.end(), name);
}

class AnimatorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        idle = MakeClip("Idle", 1.0f, true);
        idle->AddEvent(0.5f, "Loop");
        fix = MakeClip("FixParts", 1.0f);
        fix->Curves("Part").position.AddKey(0.0f, {0, 0, 0});
        fix->Curves("Part").position.AddKey(1.0f, {0, 1, 0});
        fix->AddEvent(0.0f, "Begin");
        fix->AddEvent(0.4f, "Mid");
        fix->AddEvent(1.0f, "Done");
        controller = std::make_shared<AnimatorController>("Shoe");
        // Idle is added first and thereby becomes the default state, in which the tests start.
        controller->AddState("Idle", idle);
        controller->AddState("Fixed", fix);
        // Here FixParts is the name of the trigger; the state it leads to is called Fixed.
        controller->AddAnyStateTransition("Fixed", "FixParts");

        object = Engine::SceneObject::Create("Shoe");
        // The name and parent have to match the path "Part" used by the clip, which is resolved
        // below the animator's object.
        part = Engine::SceneObject::Create("Part", &object->GetTransform());
        recorder = &object->AddComponent<Recorder>();
        animator = &object->AddComponent<Animator>(controller);
    }

    bool InState(const char* name) const { return animator->GetCurrentAnimatorStateInfo().IsName(name); }
    // The small tolerance keeps rounding in t from adding an extra frame. The last step may
    // overshoot: 3 seconds in steps of 0.37 run nine frames, and a step of 10 runs a single one.
    void Run(float seconds, float step)
    {
        for (float t = 0.0f; t < seconds - 1e-6f; t += step)
            runtime.Step(step);
    }

    // Declared first and so destroyed last, after the fixture has released its clips and
    // controller. The raw pointers below own nothing.
    Engine::Runtime runtime;
    std::shared_ptr<AnimationClip> idle;
    std::shared_ptr<AnimationClip> fix;
    std::shared_ptr<AnimatorController> controller;
    Engine::SceneObject* object = nullptr;
    Engine::SceneObject* part = nullptr;
    Recorder* recorder = nullptr;
    Animator* animator = nullptr;
};

// Adds a parameter to the existing fixture, so the TEST_P cases share the setup of the TEST_F
// ones.
class AnimatorStepTest : public AnimatorTest, public ::testing::WithParamInterface<float>
{
};
} // namespace

// The completion event of a repair animation must arrive exactly once per play, whether the
// frames are small or one frame jumps over the events and the end of the clip.
TEST_P(AnimatorStepTest, EventsRaisedOncePerPlay)
{
    const float step = GetParam();
    animator->SetTrigger("FixParts");
    Run(3.0f, step);
    EXPECT_EQ(recorder->log, (std::vector<std::string>{"Begin", "Mid", "Done"}));
    EXPECT_NEAR(part->GetTransform().LocalPosition().y, 1.0f, 1e-5f);

    // Playing the state that has already ended starts a new pass. The log is not cleared, so the
    // counts below include the first pass.
    animator->Play("Fixed");
    Run(3.0f, step);
    EXPECT_EQ(Count(recorder->log, "Done"), 2);
    EXPECT_EQ(Count(recorder->log, "Begin"), 2);
}

// A looping state left at the end of its first cycle plays that cycle only: the start of the
// next one (the same instant) must not raise the start events a second time.
TEST_P(AnimatorStepTest, LoopingStateLeftAtItsEndRaisesEachEventOnce)
{
    auto spin = MakeClip("Spin", 1.0f, true);
    spin->AddEvent(0.0f, "Begin");
    spin->AddEvent(1.0f, "Done");
    controller->AddState("Spin", spin);
    // No exit time is given, so the state is left at the end of its clip, even though that clip
    // loops.
    controller->AddExitTransition("Spin", "Idle");
    animator->Play("Spin");
    Run(3.0f, GetParam());
    EXPECT_TRUE(InState("Idle"));
    EXPECT_EQ(Count(recorder->log, "Begin"), 1);
    EXPECT_EQ(Count(recorder->log, "Done"), 1);
}

// Covers small frames, frames that never land on an event time, a frame that ends exactly with the
// clip, and one that jumps over everything.
INSTANTIATE_TEST_SUITE_P(Steps, AnimatorStepTest, ::testing::Values(1.0f / 60.0f, 0.37f, 1.0f, 10.0f));

TEST_F(AnimatorTest, LoopingStateRaisesItsEventOncePerCycle)
{
    runtime.Step(3.2f); // one frame over three cycles of Idle
    // The event at half a cycle is passed at 0.5, 1.5 and 2.5. The normalized time keeps counting
    // whole cycles, so it is 3.2 and not 0.2; the next 0.8 seconds pass 3.5.
    EXPECT_EQ(Count(recorder->log, "Loop"), 3);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 3.2f, 1e-4f);
    Run(0.8f, 0.1f);
    EXPECT_EQ(Count(recorder->log, "Loop"), 4);
}

TEST_F(AnimatorTest, TriggerFromAStateWaitsUntilInThatStateAndIsConsumed)
{
    controller->AddState("Broken", MakeClip("Broken", 0.5f));
    controller->AddTransition("Fixed", "Broken", "BrokeParts");

    animator->SetTrigger("BrokeParts"); // no transition from Idle: stays set
    runtime.Step(0.1f);
    EXPECT_TRUE(InState("Idle"));
    EXPECT_TRUE(animator->IsTriggerSet(Animator::StringToHash("BrokeParts")));

    animator->SetTrigger(Animator::StringToHash("FixParts"));
    runtime.Step(0.1f);
    EXPECT_TRUE(InState("Fixed"));
    // The trigger left over from Idle now finds its transition out of Fixed. It is taken a frame
    // after entering Fixed, and taking it clears the trigger.
    runtime.Step(0.1f);
    EXPECT_TRUE(InState("Broken"));
    EXPECT_FALSE(animator->IsTriggerSet(Animator::StringToHash("BrokeParts")));

    animator->Play("Fixed");
    animator->SetTrigger("BrokeParts");
    // Withdrawn before a frame could act on it, so the state does not change.
    animator->ResetTrigger("BrokeParts");
    runtime.Step(0.1f);
    EXPECT_TRUE(InState("Fixed"));
}

TEST_F(AnimatorTest, AnyStateTriggerRestartsItsTargetUnlessToldNotTo)
{
    animator->SetTrigger("FixParts");
    runtime.Step(0.5f);
    animator->SetTrigger("FixParts");
    runtime.Step(0.1f);
    // The restart leaves 0.1 instead of 0.6, and the start event is raised again.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.1f, 1e-5f);
    EXPECT_EQ(Count(recorder->log, "Begin"), 2);

    controller = std::make_shared<AnimatorController>("NoSelf");
    controller->AddState("Idle", idle);
    controller->AddState("Fixed", fix);
    controller->AddAnyStateTransition("Fixed", "FixParts").canTransitionToSelf = false;
    animator->SetController(controller);
    animator->SetTrigger("FixParts");
    runtime.Step(0.5f);
    animator->SetTrigger("FixParts");
    runtime.Step(0.1f);
    // With self transitions off, the second trigger does not restart the state: 0.5 + 0.1 = 0.6.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.6f, 1e-5f);
}

TEST_F(AnimatorTest, ExitTimeTransitionCarriesTheRemainingTimeIntoTheNextState)
{
    controller->AddExitTransition("Fixed", "Idle");
    animator->SetTrigger("FixParts");
    // Fixed uses up 1.0 of the 1.25 seconds, and the remaining 0.25 is played in Idle within the
    // same frame.
    runtime.Step(1.25f);
    EXPECT_TRUE(InState("Idle"));
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.25f, 1e-5f);
    // The left state's last pose was written before the switch.
    EXPECT_NEAR(part->GetTransform().LocalPosition().y, 1.0f, 1e-5f);
    EXPECT_EQ(recorder->log, (std::vector<std::string>{"Begin", "Mid", "Done"}));
    runtime.Step(0.25f);
    // Idle goes from 0.25 to exactly 0.5, and an event at the end of a frame's interval belongs to
    // that frame.
    EXPECT_EQ(Count(recorder->log, "Loop"), 1);
}

TEST_F(AnimatorTest, ExitTransitionsBetweenEmptyStatesStopAfterABoundedNumberOfHops)
{
    // A state without a clip and with an exit time of 0 can be left at once, so A and B could hand
    // over to each other forever within one frame. Which of them is current afterwards depends on
    // the hop limit, so either is accepted.
    controller->AddState("A", nullptr);
    controller->AddState("B", nullptr);
    controller->AddExitTransition("A", "B", 0.0f);
    controller->AddExitTransition("B", "A", 0.0f);
    animator->Play("A");
    runtime.Step(0.1f); // must return
    EXPECT_TRUE(InState("A") || InState("B"));
}

TEST_F(AnimatorTest, SpeedsAndUpdateModeScaleStateTime)
{
    animator->SetSpeed(2.0f);
    controller->AddState("Slow", MakeClip("Slow", 4.0f)).speed = 0.5f;
    animator->Play("Slow");
    runtime.Step(1.0f);
    // One second times the animator's 2.0 and the state's 0.5 advances one second, a quarter of
    // the 4-second clip. The reported speed is that product, while the length stays unscaled.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.25f, 1e-5f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().speed, 1.0f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().length, 4.0f);

    Engine::Time::SetTimeScale(0.0f);
    runtime.Step(1.0f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.25f, 1e-5f);
    animator->updateMode = Engine::AnimatorUpdateMode::UnscaledTime;
    runtime.Step(1.0f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f, 1e-5f);
    // The scale is set through a static function and not on the animator, so it is put back here.
    Engine::Time::SetTimeScale(1.0f);

    TestSupport::LogCapture log;
    animator->SetSpeed(-1.0f);
    EXPECT_TRUE(log.ContainsError("speed"));
    // The negative value is refused with a logged error, and the earlier speed stays.
    EXPECT_FLOAT_EQ(animator->Speed(), 2.0f);
}

TEST_F(AnimatorTest, HidingAndShowingRestartsInTheDefaultStateUnlessKept)
{
    animator->SetTrigger("FixParts");
    runtime.Step(0.5f);
    object->SetActive(false);
    runtime.Step(5.0f); // an inactive animator does not advance
    EXPECT_EQ(Count(recorder->log, "Done"), 0);
    object->SetActive(true);
    // The reset is visible right after reactivation, before another frame runs.
    EXPECT_TRUE(InState("Idle"));

    animator->keepStateOnDisable = true;
    // Starts halfway through the clip, a position that a reset to the default state would lose.
    // This time the component is disabled instead of its object.
    animator->Play("Fixed", 0.5f);
    animator->SetEnabled(false);
    animator->SetEnabled(true);
    EXPECT_TRUE(InState("Fixed"));
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f, 1e-5f);
}

TEST_F(AnimatorTest, BadNamesAndMissingReceiversAreLoggedErrors)
{
    TestSupport::LogCapture log;
    animator->SetTrigger("NoSuchTrigger");
    animator->Play("NoSuchState");
    EXPECT_TRUE(log.ContainsError("no trigger"));
    EXPECT_TRUE(log.ContainsError("no state 'NoSuchState'"));
    EXPECT_TRUE(InState("Idle"));

    fix->AddEvent(0.2f, "Unhandled");
    fix->Curves("Missing/Path").position.AddKey(0.0f, {1, 1, 1});
    animator->Play("Fixed");
    // An unresolved path is reported as soon as the state is played, whereas an event without a
    // receiver is reported only when its time is passed.
    EXPECT_TRUE(log.ContainsError("'Missing/Path', which is not below"));
    runtime.Step(0.3f);
    EXPECT_TRUE(log.ContainsError("Animation event 'Unhandled' on 'Shoe' has no receiver"));
    // The frame ends at 0.3, before Mid at 0.4.
    EXPECT_EQ(recorder->log, (std::vector<std::string>{"Begin"}));
}

TEST_F(AnimatorTest, AThrowingHandlerIsLoggedAndTheOtherReceiversStillRun)
{
    auto& second = object->AddComponent<Recorder>();
    // Placed between Begin and Mid, so both recorders must still get the later events after their
    // handlers threw.
    fix->AddEvent(0.1f, "Throw");
    TestSupport::LogCapture log;
    animator->Play("Fixed");
    runtime.Step(1.0f);
    EXPECT_TRUE(log.ContainsError("handler failed"));
    EXPECT_EQ(recorder->log, (std::vector<std::string>{"Begin", "Mid", "Done"}));
    EXPECT_EQ(second.log, recorder->log);
}

TEST_F(AnimatorTest, PlayFromAHandlerDropsTheRestOfTheLeftState)
{
    class Redirect : public Engine::Component, public Engine::AnimationEventReceiver
    {
    public:
        Redirect()
        {
            OnAnimationEvent("Mid", [this] { GetSceneObject().GetComponent<Animator>()->Play("Idle"); });
        }
    };
    object->AddComponent<Redirect>();
    animator->Play("Fixed");
    // Idle would log its Loop event if the 1.6 seconds left after Mid were played there, so its
    // absence shows that this time is dropped too.
    runtime.Step(2.0f); // Begin, Mid (switches), and not Done
    EXPECT_EQ(recorder->log, (std::vector<std::string>{"Begin", "Mid"}));
    EXPECT_TRUE(InState("Idle"));
}

TEST(AnimatorControllerTest, DefaultStateClipsAndAuthoringErrors)
{
    auto a = MakeClip("A", 1.0f);
    auto b = MakeClip("B", 2.0f);
    AnimatorController controller("C");
    controller.AddState("First", a);
    controller.AddState("Second", b);
    controller.AddState("AgainA", a);
    EXPECT_EQ(controller.DefaultState()->name, "First");
    controller.SetDefaultState("Second");
    EXPECT_EQ(controller.DefaultState()->name, "Second");
    // Two states use the same clip, but it is listed once, in the order of first use.
    EXPECT_EQ(controller.AnimationClips(), (std::vector<std::shared_ptr<AnimationClip>>{a, b}));

    EXPECT_THROW(controller.AddState("First", b), std::invalid_argument);
    EXPECT_THROW(controller.AddTransition("First", "Nowhere", "Go"), std::invalid_argument);
    EXPECT_THROW(controller.AddExitTransition("First", "Second", -1.0f), std::invalid_argument);
    EXPECT_NE(Animator::StringToHash("FixParts"), Animator::StringToHash("FixSole"));
    // The second string is built at run time, so equal hashes show that the characters count and
    // not the address of a literal.
    EXPECT_EQ(Animator::StringToHash("FixParts"), Animator::StringToHash(std::string("Fix") + "Parts"));
}
