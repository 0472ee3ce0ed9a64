/*
 * Checks the Tweens functions by stepping a Runtime with chosen frame lengths and comparing the
 * tweened values with ones worked out by hand. A test creates tweens on the fixture's transform or
 * on plain accessors, runs some frames, then reads the value, the callback counts and the number
 * of active tweens. Creating a tween writes nothing by itself; values change when a frame runs or
 * when a kill asks for completion. The cases cover easing, spaces, delays, overlaps, killing by
 * handle or target, destroyed targets and failing callbacks.
 */
#include "Engine/Core/Component.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Tweening/Tweens.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace Engine;
using namespace Engine::Tweening;

namespace
{
// A quarter has an exact binary form, so four steps add up to exactly 1 and many checks can
// compare without a tolerance.
constexpr float Step = 0.25f;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-5f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Stands in for a UI image: anything with a fill amount can be fill-tweened.
class FillableImage : public Component
{
public:
    float FillAmount() const { return fill_; }
    void SetFillAmount(float fill) { fill_ = fill; }

private:
    float fill_ = 0.0f;
};

class TweenTest : public ::testing::Test
{
protected:
    void Run(int frames, float dt = Step)
    {
        for (int i = 0; i < frames; ++i)
            runtime.Step(dt);
    }

    Runtime runtime;
    SceneObject* object = SceneObject::Create("mover");
    // This refers to the transform owned by the object, so it must not be used after a test has
    // destroyed that object.
    Transform& transform = object->GetTransform();
};
} // namespace

TEST_F(TweenTest, DefaultEaseGivesExactValuesAtKnownTimesAndCompletesOnce)
{
    int completed = 0;
    auto tween = Tweens::Move(&transform, {4, 0, 0}, 1.0f);
    tween.OnComplete().Add([&] { ++completed; });
    EXPECT_EQ(transform.Position(), Vector3(0.0f)) << "nothing moves before the first update";
    // OutQuad gives 1 - (1 - 0.25)^2 = 0.4375 after one frame, so x is 1.75 rather than the 1.0 of
    // a linear tween.
    Run(1);
    ExpectNear(transform.Position(), {4 * 0.4375f, 0, 0}); // OutQuad at a quarter
    Run(3);
    EXPECT_EQ(transform.Position(), Vector3(4, 0, 0));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tween.IsActive());
    Run(2);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTest, WorldAndLocalSpaceUnderAScaledParent)
{
    auto* parent = SceneObject::Create("parent");
    parent->GetTransform().SetPosition({10, 0, 0});
    parent->GetTransform().SetLocalScale(Vector3(2.0f));
    transform.SetParent(&parent->GetTransform(), false);

    // The child keeps its local position of 0 when parented, so the world move starts at 10 and is
    // at 15 half way. In local terms that is (15 - 10) / 2 = 2.5.
    Tweens::Move(&transform, {20, 0, 0}, 1.0f).SetEase(Ease::Linear);
    Run(2);
    ExpectNear(transform.Position(), {15, 0, 0});
    ExpectNear(transform.LocalPosition(), {2.5f, 0, 0});
    Run(2);
    ExpectNear(transform.Position(), {20, 0, 0});

    // The local start is (20 - 10) / 2 = 5, so half way to (0, 1, 0) lies (2.5, 0.5, 0). The
    // parent's scale of 2 and offset of 10 turn that into (15, 1, 0) in the world.
    Tweens::LocalMove(&transform, {0, 1, 0}, 1.0f).SetEase(Ease::Linear);
    Run(2);
    ExpectNear(transform.LocalPosition(), {2.5f, 0.5f, 0});
    ExpectNear(transform.Position(), {15, 1, 0});

    Tweens::Scale(&transform, 3.0f, 1.0f).SetEase(Ease::Linear);
    // ScaleX must leave y and z at 2. The child's scale is checked in local space, so the parent
    // shrinking to 0 in x does not disturb it.
    Tweens::ScaleX(&parent->GetTransform(), 0.0f, 1.0f).SetEase(Ease::Linear);
    Run(4);
    ExpectNear(transform.LocalScale(), Vector3(3.0f));
    ExpectNear(parent->GetTransform().LocalScale(), {0, 2, 2});
}

TEST_F(TweenTest, RotationTakesTheShortestArc)
{
    struct Case
    {
        float fromYaw;
        float toYaw;
        float halfwayYaw;
    };
    // The last three cases cross the wrap-around: 350 to 10 covers 20 degrees through 0, and -170
    // to 170 covers 20 degrees through 180. Blending the raw angles would instead put 350 to 10 at
    // 180 half way.
    for (const Case& c : {Case{90, 0, 45}, Case{350, 10, 0}, Case{10, 350, 0}, Case{-170, 170, 180}})
    {
        transform.SetEulerAngles({0, c.fromYaw, 0});
        Tweens::Rotate(&transform, Vector3(0, c.toYaw, 0), 1.0f).SetEase(Ease::Linear);
        Run(2);
        const Quaternion expected = Transform::EulerToQuaternion({0, c.halfwayYaw, 0});
        // The sign of a quaternion does not change the rotation, hence the absolute value of the
        // dot product.
        EXPECT_NEAR(std::abs(glm::dot(transform.Rotation(), expected)), 1.0f, 1e-5f)
            << c.fromYaw << "->" << c.toYaw;
        // The remaining half second finishes this tween, so it cannot write over the start angle
        // of the next case.
        Run(2);
    }
}

TEST_F(TweenTest, StartValueIsTakenWhenTheDelayRunsOut)
{
    // The delay is used up by the second frame, when x is already 1. The third frame covers a
    // quarter of the way from 1 to 5, which gives 2; a start value taken at creation would give
    // 1.25.
    Tweens::Move(&transform, {5, 0, 0}, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    Run(1);
    EXPECT_EQ(transform.Position(), Vector3(0.0f));
    transform.SetPosition({1, 0, 0}); // moved by someone else during the delay
    Run(1);
    EXPECT_EQ(transform.Position(), Vector3(1, 0, 0));
    Run(1);
    ExpectNear(transform.Position(), {2, 0, 0});
}

TEST_F(TweenTest, ZeroDurationJumpsAtTheNextUpdate)
{
    int completed = 0;
    Tweens::Move(&transform, {3, 3, 3}, 0.0f).OnComplete().Add([&] { ++completed; });
    EXPECT_EQ(transform.Position(), Vector3(0.0f));
    Run(1);
    EXPECT_EQ(transform.Position(), Vector3(3, 3, 3));
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, KillCompletingAppliesTheEndAndCallsBackOnceKillWithoutKeepsTheValue)
{
    for (bool complete : {true, false})
    {
        transform.SetPosition(Vector3(0.0f));
        int completed = 0;
        auto tween = Tweens::Move(&transform, {8, 0, 0}, 1.0f).SetEase(Ease::Linear);
        tween.OnComplete().Add([&] { ++completed; });
        // One linear frame brings x to 8 * 0.25 = 2, the value that must remain when the kill does
        // not complete the tween.
        Run(1);
        tween.Kill(complete);
        // The repeated kill must change nothing, so the completion count stays at 1 or 0.
        tween.Kill(complete);
        Run(4);
        EXPECT_EQ(transform.Position(), complete ? Vector3(8, 0, 0) : Vector3(2, 0, 0)) << complete;
        EXPECT_EQ(completed, complete ? 1 : 0) << complete;
        EXPECT_FALSE(tween.IsActive());
    }
    // Completing a tween that has not started yet still lands on its end value.
    transform.SetPosition(Vector3(0.0f));
    Tweens::Move(&transform, {1, 2, 3}, 1.0f).SetDelay(5.0f).Kill(true);
    EXPECT_EQ(transform.Position(), Vector3(1, 2, 3));
}

TEST_F(TweenTest, KillByTargetStopsOnlyThatTargetsTweens)
{
    auto* other = SceneObject::Create("other");
    int otherCompleted = 0;
    Tweens::Move(&transform, {1, 0, 0}, 1.0f);
    Tweens::Scale(&transform, 2.0f, 1.0f);
    Tweens::Move(&other->GetTransform(), {0, 1, 0}, 1.0f).OnComplete().Add([&] { ++otherCompleted; });
    Run(1);

    // The result is the number of tweens killed, here the move and the scale. Both jump to their
    // end values because completion is asked for.
    EXPECT_EQ(Tweens::Kill(&transform, true), 2);
    EXPECT_EQ(transform.Position(), Vector3(1, 0, 0));
    EXPECT_EQ(transform.LocalScale(), Vector3(2.0f));
    EXPECT_EQ(Tweens::Kill(object), 0) << "the scene object is not the target of a transform tween";
    EXPECT_EQ(Tweens::ActiveCount(), 1u);
    Run(4);
    EXPECT_EQ(otherCompleted, 1);
}

TEST_F(TweenTest, ATweenWhoseTargetIsDestroyedStopsQuietly)
{
    TestSupport::LogCapture log;
    int completed = 0;
    auto* image = &object->AddComponent<FillableImage>();
    Tweens::Move(&transform, {1, 0, 0}, 1.0f).OnComplete().Add([&] { ++completed; });
    Tweens::Fill(Ref<FillableImage>(image), 1.0f, 1.0f).OnComplete().Add([&] { ++completed; });
    float plain = 0.0f;
    // The accessors know only a local float, so SetTarget is what ties this tween to the life of
    // the object.
    Tweens::To([&] { return plain; }, [&](float v) { plain = v; }, 1.0f, 1.0f)
        .SetTarget(object)
        .OnComplete()
        .Add([&] { ++completed; });
    Run(1);
    Object::Destroy(object);
    Run(5);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
    EXPECT_TRUE(log.Lines().empty());

    auto* gone = SceneObject::Create("gone");
    // The reference is taken while the transform is alive and outlives it. A tween created on it
    // afterwards must accept a completing kill without calling back.
    Ref<Transform> dead(&gone->GetTransform());
    Object::DestroyImmediate(gone);
    auto late = Tweens::Move(dead, {1, 1, 1}, 1.0f);
    late.OnComplete().Add([&] { ++completed; });
    late.Kill(true);
    Run(1);
    EXPECT_EQ(completed, 0);
}

TEST_F(TweenTest, FillAndFloatTweensWriteThroughTheirAccessors)
{
    auto& image = object->AddComponent<FillableImage>();
    Tweens::Fill(Ref<FillableImage>(&image), 1.0f, 1.0f).SetEase(Ease::InCubic);
    float volume = 1.0f;
    Tweens::To([&] { return volume; }, [&](float v) { volume = v; }, 0.0f, 1.0f).SetEase(Ease::Linear);
    // Half way, InCubic gives 0.5^3 = 0.125 for the fill, while the linear volume has gone from 1
    // to 0.5.
    Run(2);
    EXPECT_FLOAT_EQ(image.FillAmount(), 0.125f);
    EXPECT_FLOAT_EQ(volume, 0.5f);
    // A newer fill tween on the same image writes after the older one, so the newer target wins.
    Tweens::Fill(Ref<FillableImage>(&image), 0.0f, 0.25f).SetEase(Ease::Linear);
    // This frame finishes the newer tween at 0. The older one alone would have left 0.75^3, about
    // 0.42, so reading 0 shows which of them wrote last.
    Run(1);
    EXPECT_FLOAT_EQ(image.FillAmount(), 0.0f);
    Run(2);
    EXPECT_FLOAT_EQ(image.FillAmount(), 1.0f) << "the older tween goes on once the newer one is done";
}

TEST_F(TweenTest, TheLaterTweenGovernsWhileTwoOverlap)
{
    auto& lookAt = transform;
    Tweens::Move(&lookAt, {10, 0, 0}, 1.0f).SetEase(Ease::Linear);
    // The delay ends with the third frame, where the first tween has reached 7.5, and that becomes
    // the start value. A frame later the first tween arrives at 10, but the second writes 7.5 *
    // 0.75 = 5.625 after it.
    Tweens::Move(&lookAt, {0, 0, 0}, 1.0f).SetEase(Ease::Linear).SetDelay(0.75f);
    Run(3);
    EXPECT_EQ(lookAt.Position(), Vector3(7.5f, 0, 0)) << "the second one has just taken its start value";
    Run(1);
    ExpectNear(lookAt.Position(), {7.5f * 0.75f, 0, 0});
}

TEST_F(TweenTest, FixedStepTweensAdvanceWithThePhysicsStep)
{
    // The step and both frame lengths are sums of powers of two, so the exact comparisons below
    // hold without rounding.
    Time::SetFixedDeltaTime(0.125f);
    float fixedValue = 0.0f;
    float frameValue = 0.0f;
    Tweens::To([&] { return fixedValue; }, [&](float v) { fixedValue = v; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetFixedStep();
    Tweens::To([&] { return frameValue; }, [&](float v) { frameValue = v; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear);
    runtime.Step(0.3125f); // two fixed steps, 0.0625 s left over
    EXPECT_EQ(fixedValue, 0.25f);
    EXPECT_EQ(frameValue, 0.3125f);
    // The 0.0625 s left over plus 0.3125 s make 0.375 s, exactly three steps. Five steps of 0.125
    // s in all give 0.625, and the fixed tween catches up with the frame tween.
    runtime.Step(0.3125f); // three more
    EXPECT_EQ(fixedValue, 0.625f);
    EXPECT_EQ(frameValue, 0.625f);
}

TEST_F(TweenTest, CallbacksMayStartKillAndFailWithoutUpsettingTheOthers)
{
    TestSupport::LogCapture log;
    auto* other = SceneObject::Create("other");
    bool followUpDone = false;
    Tweens::Move(&transform, {1, 0, 0}, 0.25f)
        .OnComplete()
        .Add(
            [&]
            {
                Tweens::Kill(&other->GetTransform());
                Tweens::Move(&transform, {2, 0, 0}, 0.25f).OnComplete().Add([&] { followUpDone = true; });
                // The exception is thrown last, after the kill and the follow-up tween are already
                // in place. The next frame then shows that the follow-up survives the failure.
                throw std::runtime_error("callback failed");
            });
    // This tween is created after the first, so the callback kills it before its turn in the same
    // frame and its object never leaves the origin.
    Tweens::Move(&other->GetTransform(), {0, 5, 0}, 1.0f);
    Run(1);
    EXPECT_TRUE(log.ContainsError("callback failed"));
    EXPECT_EQ(other->GetTransform().Position(), Vector3(0.0f)) << "killed before its first update";
    Run(1);
    EXPECT_TRUE(followUpDone);
    EXPECT_EQ(transform.Position(), Vector3(2, 0, 0));
}

// A plain TEST has no fixture and therefore no Runtime, and without one even asking for the count
// throws.
TEST(Tweens, NeedARuntime)
{
    EXPECT_THROW(Tweens::ActiveCount(), std::logic_error);
}

TEST_F(TweenTest, KillFindsTweensByTheTargetTheyHaveNow)
{
    auto* other = SceneObject::Create("other");
    auto moved = Tweens::Move(&transform, {1, 0, 0}, 1.0f).SetTarget(other);
    // The inner move still aims at the transform, but it is run by the sequence, so a kill finds
    // it only through the sequence's own target.
    auto sequence =
        Tweens::CreateSequence().Append(Tweens::Move(&transform, {0, 1, 0}, 1.0f)).SetTarget(object);
    Run(1);
    EXPECT_EQ(Tweens::Kill(&transform), 0) << "retargeted, and the other belongs to a sequence";
    EXPECT_EQ(Tweens::Kill(other), 1);
    EXPECT_EQ(Tweens::Kill(other), 0) << "already killed";
    EXPECT_EQ(Tweens::Kill(object), 1);
    EXPECT_FALSE(moved.IsActive());
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}
