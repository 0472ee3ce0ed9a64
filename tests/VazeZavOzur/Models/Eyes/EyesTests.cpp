/*
 * Simulates a head with two eyes and checks how a focus point becomes eye rotation. The handler
 * derives an aim point per eye from the shared focus, a post-processor holds directions within a
 * cone around the head's forward axis, and a weight blends the eyes towards their aim. Movements
 * drive the handler's focus and weight over time through sequences. Time passes only when a test
 * steps the runtime, so expectations are written as frame counts.
 */
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "VazeZavOzur/Extensions/Math/Random.h"
#include "VazeZavOzur/Models/Eyes/BaseEyePostProcessor.h"
#include "VazeZavOzur/Models/Eyes/EyesHandler.h"
#include "VazeZavOzur/Models/Eyes/EyesMovementTest.h"
#include "VazeZavOzur/Models/Eyes/EyesRandomMovement.h"
#include "VazeZavOzur/Models/Eyes/EyesSequence.h"
#include "VazeZavOzur/Models/Eyes/EyesStraightMovement.h"

#include <cmath>
#include <gtest/gtest.h>

namespace
{

using Engine::Vector3;
using namespace VazeZavOzur::Models::Eyes;

// Seconds per step. Frame counts below follow from it: 10 frames are 0.2 s and 40 are 0.8 s.
constexpr float kFrame = 0.02f;

// Both vectors are normalised first, so their lengths do not matter, but neither may be zero.
// Rounding can push the dot product just past 1, where acos gives NaN, hence the clamp.
float AngleDegrees(const Vector3& a, const Vector3& b)
{
    return std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f)) *
           Engine::Math::Rad2Deg;
}

// Compares the length of the difference, so the tolerance covers the vector as a whole and not its
// components one by one.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-5f)
{
    EXPECT_NEAR(glm::length(actual - expected), 0.0f, tolerance)
        << actual.x << "," << actual.y << "," << actual.z;
}

// Shared rig: a head at height 1.5 with its eyes 0.08 apart and 0.1 in front, looking along +z.
// The pointers are plain references into the scene and own nothing.
class EyesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        head = Engine::SceneObject::Create("head");
        head->GetTransform().SetPosition({0, 1.5f, 0});
        leftEye = Engine::SceneObject::Create("left", &head->GetTransform());
        leftEye->GetTransform().SetLocalPosition({-0.04f, 0, 0.1f});
        rightEye = Engine::SceneObject::Create("right", &head->GetTransform());
        rightEye->GetTransform().SetLocalPosition({0.04f, 0, 0.1f});
        handler = &head->AddComponent<EyesHandler>();
        processor = &head->AddComponent<BaseEyePostProcessor>();
        processor->OnValidate();
        handler->left = &leftEye->GetTransform();
        handler->right = &rightEye->GetTransform();
        handler->eyePostProcessor = processor;
        // Init comes last, when both eyes and the post-processor are assigned.
        handler->Init(&head->GetTransform());
    }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            runtime.Step(kFrame);
    }

    Engine::Runtime runtime;
    Engine::SceneObject* head = nullptr;
    Engine::SceneObject* leftEye = nullptr;
    Engine::SceneObject* rightEye = nullptr;
    EyesHandler* handler = nullptr;
    BaseEyePostProcessor* processor = nullptr;
};

TEST_F(EyesTest, AimPointsSpreadWithTheFocusScale)
{
    const Vector3 focus(0.3f, 1.6f, 2.0f);
    handler->SetFocusTarget(focus);
    // At 0 both aim points fall together on the focus; at 2.5 they lie 0.05 to either side.
    for (float scale : {0.0f, 1.0f, 2.5f})
    {
        handler->SetFocusScale(scale);
        // A quarter of the eye separation (0.08) per unit to each side, along the head's right axis.
        ExpectNear(handler->LeftFocus(), focus - Vector3(0.02f * scale, 0, 0));
        ExpectNear(handler->RightFocus(), focus + Vector3(0.02f * scale, 0, 0));
        // The direction runs from the eye to its own aim point, not to the shared focus.
        ExpectNear(handler->LeftDir(),
                   glm::normalize(handler->LeftFocus() - leftEye->GetTransform().Position()));
    }
    // The midpoint between the eyes, which is also where the focus distance is measured from.
    ExpectNear(handler->EyesPos(), {0, 1.5f, 0.1f});
    EXPECT_NEAR(handler->FocusDistance(), glm::length(focus - Vector3(0, 1.5f, 0.1f)), 1e-5f);

    // The scale returns from 2.5 to 1 and the focus goes straight ahead of the eyes. The distance
    // is read after the reset, so this checks the direction and not that the old distance is kept.
    handler->ResetTarget();
    EXPECT_EQ(handler->focusScale, 1.0f);
    ExpectNear(handler->FocusPos(), Vector3(0, 1.5f, 0.1f) + Vector3(0, 0, handler->FocusDistance()));
}

TEST_F(EyesTest, ConeLimitKeepsDirectionsWithinTheConstraint)
{
    // Turning the head shows that the cone follows the head and is not fixed to world z.
    head->GetTransform().SetEulerAngles({0, 90, 0}); // forward is world +x
    const Vector3 forward = head->GetTransform().Forward();
    const Vector3 side = head->GetTransform().Right();
    const Vector3 up = head->GetTransform().Up();
    struct Case
    {
        const char* name;
        Vector3 direction;
        float expectedAngle;
        Vector3 expectedSide; // the component across the forward axis keeps this direction
    };
    const float r45 = std::sqrt(0.5f);
    // The limit is 20 degrees. A side part of 0.2 is atan(0.2), about 11.3 degrees, and passes
    // unchanged; 45, 90 and 135 degrees are all pulled back to 20 while keeping their side.
    const Case cases[] = {
        {"straight ahead", forward, 0.0f, Vector3(0.0f)},
        {"inside the cone", glm::normalize(forward + side * 0.2f),
         AngleDegrees(forward, forward + side * 0.2f), side},
        {"45 degrees off", forward * r45 + up * r45, 20.0f, up},
        {"sideways", side, 20.0f, side},
        {"behind, to the left", -forward * r45 - side * r45, 20.0f, -side},
    };
    for (const auto& c : cases)
    {
        const Vector3 result = processor->PostProcess(c.direction);
        EXPECT_NEAR(glm::length(result), 1.0f, 1e-5f) << c.name;
        EXPECT_NEAR(AngleDegrees(result, forward), c.expectedAngle, 1e-3f) << c.name;
        // Straight ahead has no sideways part to compare, which the zero vector marks.
        if (c.expectedSide != Vector3(0.0f))
        {
            EXPECT_GT(glm::dot(result, c.expectedSide), 0.0f) << c.name;
        }
    }
    EXPECT_EQ(processor->PostProcess(forward), forward);
    // Directly behind, nothing says which edge of the cone is nearer, so the result is the forward
    // axis itself.
    ExpectNear(processor->PostProcess(-forward), forward);
}

TEST_F(EyesTest, WeightBlendsTheEyesTowardsTheirAim)
{
    handler->SetFocusTarget({0.5f, 1.5f, 1.0f});
    handler->SetWeight(0.0f);
    // Each weight is given a frame to act before the eyes are read.
    Frames(1);
    ExpectNear(leftEye->GetTransform().Forward(), {0, 0, 1});
    handler->SetWeight(1.0f);
    Frames(1);
    ExpectNear(leftEye->GetTransform().Forward(), handler->LeftDir());
    ExpectNear(rightEye->GetTransform().Forward(), handler->RightDir());
    // Guards against a trivial pass in which aim and rest pose coincide. The focus is about 30
    // degrees to the side of the left eye, and even the cone's limit of 20 is well above 10.
    EXPECT_GT(AngleDegrees(leftEye->GetTransform().Forward(), {0, 0, 1}), 10.0f);
}

TEST_F(EyesTest, ProgressReportsEachFrameAndOnceForNoDuration)
{
    struct Case
    {
        float duration;
        std::vector<float> expected; // one value per frame, the first at once
    };
    // A frame is 0.02 s, so a duration of 0.05 gives 0.4, 0.8 and then 1.2, capped at 1. Zero and
    // negative durations report 1 a single time.
    const Case cases[] = {
        {0.05f, {0.4f, 0.8f, 1.0f}},
        {0.0f, {1.0f}},
        {-1.0f, {1.0f}},
    };
    for (const auto& c : cases)
    {
        Frames(1); // the first report reads this frame's time
        // Declared before the sequence so that it outlives it: the callback writes here by
        // reference.
        std::vector<float> reported;
        EyesSequence sequence;
        sequence.Restart(
            [&](Engine::Async::CancellationToken token)
            {
                return EyesSequence::Progress(
                    c.duration, [&](float t) { reported.push_back(t); }, token);
            });
        // More frames than the longest case needs, so a surplus report would show in the count.
        Frames(5);
        ASSERT_EQ(reported.size(), c.expected.size()) << c.duration;
        for (std::size_t i = 0; i < reported.size(); ++i)
            EXPECT_NEAR(reported[i], c.expected[i], 1e-5f) << c.duration;
        EXPECT_FALSE(sequence.IsRunning());
    }
}

TEST_F(EyesTest, StraightMovementBlendsInMovesAndBlendsOut)
{
    auto& movement = head->AddComponent<EyesStraightMovement>();
    movement.Init(handler);
    EXPECT_FALSE(movement.Moving());
    const Vector3 target(0.4f, 1.8f, 1.5f);
    movement.SetTarget(target);
    movement.StartMovement();
    EXPECT_TRUE(movement.Moving());
    Frames(10); // 0.2 s of the 0.3 s move, 0.5 s blend
    EXPECT_GT(glm::length(handler->FocusPos() - target), 1e-3f);
    EXPECT_LT(handler->Weight(), 1.0f);
    // 0.8 s in all, past both the move and the blend.
    Frames(30);
    ExpectNear(handler->FocusPos(), target);
    EXPECT_FLOAT_EQ(handler->Weight(), 1.0f);
    EXPECT_FALSE(movement.IsSequenceRunning());

    movement.StopMovement();
    // Stopping is gradual: the movement counts as moving until the weight has faded to 0.
    EXPECT_TRUE(movement.Moving());
    Frames(40);
    EXPECT_FLOAT_EQ(handler->Weight(), 0.0f);
    EXPECT_FALSE(movement.Moving());
    EXPECT_FALSE(movement.IsLerpingWeight());
}

TEST_F(EyesTest, RandomMovementJumpsAsOftenAsItsChanceSays)
{
    struct Case
    {
        float chance;
        bool jumpsEveryLoop;
    };
    // The two extremes make the outcome certain whatever the random numbers are.
    for (const Case& c : {Case{0.0f, false}, Case{1.0f, true}})
    {
        VazeZavOzur::Extensions::Math::Random::SetSeed(7);
        auto* object = Engine::SceneObject::Create("wander");
        auto& movement = object->AddComponent<EyesRandomMovement>();
        auto settings = std::make_shared<EyesMovementSettings>();
        // Together with the idle time below a loop lasts about 0.1 s, so the 100 frames (2 s) hold
        // around 20 loops, comfortably more than the 10 asked for.
        settings->movementDuration = 0.04f;
        movement.settings = settings;
        movement.idleDuration = 0.06f;
        movement.chanceForChange = c.chance;
        movement.Init(handler);
        std::vector<Engine::Vector2> jumps{movement.Angles()};
        movement.StartMovement();
        // The first jump happens inside StartMovement, before any frame, so it is recorded here.
        jumps.push_back(movement.Angles());
        for (int frame = 0; frame < 100; ++frame)
        {
            Frames(1);
            if (movement.Angles() != jumps.back())
                jumps.push_back(movement.Angles());
            // Every target stays inside the cone plus the dwell's drift.
            const Vector3 aim = movement.TargetFocusPos() - handler->EyesPos();
            // Each axis may reach 20 degrees plus 10 of drift. With both at 30 the combined angle
            // is at most sqrt(2) * 30, about 42.4.
            EXPECT_LE(AngleDegrees(aim, {0, 0, 1}), std::sqrt(2.0f) * (20.0f + 10.0f) + 1e-3f);
        }
        for (const auto& angles : jumps)
        {
            // The angles themselves exclude the drift, so the tighter limit holds.
            EXPECT_LE(std::abs(angles.x), 20.0f);
            EXPECT_LE(std::abs(angles.y), 20.0f);
        }
        // With chance 0 there is the start (0, 0) and the one jump.
        EXPECT_EQ(jumps.size() > 10u, c.jumpsEveryLoop) << jumps.size();
        EXPECT_EQ(jumps.size() == 2u, !c.jumpsEveryLoop) << jumps.size();
        // The focus chases the target.
        EXPECT_LT(glm::length(handler->FocusPos() - movement.TargetFocusPos()), 0.5f);
        movement.StopMovement();
        Frames(30);
        EXPECT_FALSE(movement.Moving());
        // Both cases drive the same handler, so the first movement must be gone before the second
        // starts.
        Engine::Object::DestroyImmediate(object);
    }
}

// With no durations to wait for, the loop still has to give way once per frame; otherwise
// StartMovement would never return.
TEST_F(EyesTest, RandomMovementWithZeroDurationsStepsOncePerFrame)
{
    auto& movement = head->AddComponent<EyesRandomMovement>();
    auto settings = std::make_shared<EyesMovementSettings>();
    settings->movementDuration = 0.0f;
    settings->startDuration = 0.0f;
    movement.settings = settings;
    movement.idleDuration = 0.0f;
    movement.chanceForChange = 1.0f;
    movement.Init(handler);
    movement.StartMovement();
    // A start duration of 0 brings the full weight at once, before any frame.
    EXPECT_FLOAT_EQ(handler->Weight(), 1.0f);
    Engine::Vector2 last = movement.Angles();
    int changes = 0;
    for (int frame = 0; frame < 10; ++frame)
    {
        Frames(1);
        if (movement.Angles() != last)
            ++changes;
        last = movement.Angles();
    }
    // The counter rises by at most one per frame, so 10 means that no frame passed without a jump.
    EXPECT_EQ(changes, 10);
    EXPECT_TRUE(movement.IsSequenceRunning());
}

TEST_F(EyesTest, TestComponentStartsAndStopsItsMovement)
{
    auto* target = Engine::SceneObject::Create("target");
    target->GetTransform().SetPosition({0.2f, 1.5f, 1.0f});
    auto* rig = Engine::SceneObject::Create("rig");
    auto& movement = rig->AddComponent<EyesStraightMovement>();
    auto& test = rig->AddComponent<EyesMovementTest>();
    test.handler = handler;
    test.movement = &movement;
    test.target = &target->GetTransform();
    // The test never calls Init on the movement. Awake, called by hand once the three fields are
    // set, has to leave it ready for StartCommand.
    test.Awake();
    test.StartCommand();
    Frames(40);
    ExpectNear(handler->FocusPos(), target->GetTransform().Position());
    test.StopCommand();
    Frames(40);
    EXPECT_FALSE(movement.Moving());
}

} // namespace
