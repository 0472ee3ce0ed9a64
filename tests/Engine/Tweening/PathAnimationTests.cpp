/*
 * Tests paths at three levels: the Path curve itself, the PathAnimation component that plays one
 * on an object, and Tweens::FollowPath used directly. The fixture steps a Runtime by fixed times,
 * so each expected position follows from speed times elapsed time. Playback control, the captured
 * start point, local space, facing and clean-up are covered in turn.
 */
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Tweening/Path.h"
#include "Engine/Tweening/PathAnimation.h"
#include "Engine/Tweening/Tweens.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Engine::Tweening;

namespace
{
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class PathAnimationTest : public ::testing::Test
{
protected:
    // An L-shaped path of length 4 walked in 4 seconds: one unit per second.
    PathAnimation& MakePath(bool autoPlay)
    {
        // The options are filled in after the component is added but before the first step. The
        // waypoints leave out the start, which is the object's own position: from the origin the
        // legs are 1 and 3 long.
        auto& path = object->AddComponent<PathAnimation>();
        path.options.waypoints = {{1, 0, 0}, {1, 3, 0}};
        path.duration = 4.0f;
        path.ease = Ease::Linear;
        path.autoPlay = autoPlay;
        path.OnComplete.Add([this] { ++completed; });
        return path;
    }

    void Run(int frames, float dt = 0.5f)
    {
        for (int i = 0; i < frames; ++i)
            runtime.Step(dt);
    }

    // Initialised in declaration order: the runtime exists before the object is created, and
    // transform refers to that object.
    Runtime runtime;
    SceneObject* object = SceneObject::Create("path");
    Transform& transform = object->GetTransform();
    int completed = 0;
};
} // namespace

TEST(Path, WalksByArcLengthAndCurvesThroughItsPoints)
{
    const Path linear({{0, 0, 0}, {1, 0, 0}, {1, 3, 0}}, PathType::Linear);
    EXPECT_FLOAT_EQ(linear.Length(), 4.0f);
    // Progress is a share of the length, not of the point count: 0.25 * 4 = 1 unit reaches the
    // corner, and 0.625 * 4 = 2.5 units end 1.5 up the second leg.
    ExpectNear(linear.PointAt(0.25f), {1, 0, 0});
    ExpectNear(linear.PointAt(0.625f), {1, 1.5f, 0});
    // Progress beyond 1 is held at the end point.
    EXPECT_EQ(linear.PointAt(1.5f), Vector3(1, 3, 0));

    // Symmetric about x = 1, so the middle of its length is the middle point.
    const Path smooth({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}, PathType::CatmullRom);
    ExpectNear(smooth.PointAt(0.5f), {1, 1, 0}, 1e-3f);
    EXPECT_GT(smooth.Length(), 2.0f * std::sqrt(2.0f))
        << "a curve through the points is longer than the chords";
    // A straight chord would have y = 0.5 at a quarter of the length.
    EXPECT_GT(smooth.PointAt(0.25f).y, 0.5f) << "it bulges outward like a curve, not along the chord";
    EXPECT_EQ(smooth.PointAt(0.0f), Vector3(0.0f));
    EXPECT_EQ(smooth.PointAt(1.0f), Vector3(2, 0, 0));
}

TEST_F(PathAnimationTest, PauseHoldsPlayResumesAndRestartGoesBackToTheStart)
{
    auto& path = MakePath(false);
    Run(2);
    EXPECT_EQ(transform.Position(), Vector3(0.0f)) << "without autoplay nothing moves";

    path.Play();
    Run(2);
    ExpectNear(transform.Position(), {1, 0, 0});
    path.Pause();
    Run(3);
    ExpectNear(transform.Position(), {1, 0, 0});
    path.Play();
    Run(1);
    // The three paused frames do not count: 1.5 s of play is one unit to the corner and half a
    // unit up.
    ExpectNear(transform.Position(), {1, 0.5f, 0});

    path.Restart();
    // Restart moves the object back at once, before any step.
    ExpectNear(transform.Position(), {0, 0, 0});
    Run(8);
    EXPECT_EQ(transform.Position(), Vector3(1, 3, 0));
    EXPECT_EQ(completed, 1);
    // Play resumes a paused path but does not rerun a finished one; only Restart does that.
    path.Play();
    Run(2);
    EXPECT_EQ(completed, 1) << "a completed path stays at its end";

    path.Restart();
    Run(8);
    EXPECT_EQ(completed, 2);
}

TEST_F(PathAnimationTest, TheStartIsWhereTheObjectStoodWhenThePathFirstPlayed)
{
    transform.SetPosition({0, 0, 5});
    auto& path = MakePath(true);
    // Nine frames make 4.5 s, more than the 4 s needed, and completion is still reported once.
    Run(9);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(transform.Position(), Vector3(1, 3, 0));
    transform.SetPosition({7, 7, 7});
    // Restart returns to the start captured on first play, not to where the object was put in the
    // meantime.
    path.Restart();
    EXPECT_EQ(transform.Position(), Vector3(0, 0, 5));
}

TEST_F(PathAnimationTest, LocalPathsMoveWithTheParentAndLookAheadFacesAlongThePath)
{
    auto* parent = SceneObject::Create("parent");
    parent->GetTransform().SetPosition({10, 0, 0});
    parent->GetTransform().SetEulerAngles({0, 90, 0});
    // With false the child keeps its local values, so it sits at the parent's origin and the path
    // starts from local zero.
    transform.SetParent(&parent->GetTransform(), false);

    auto& path = object->AddComponent<PathAnimation>();
    path.options.waypoints = {{0, 0, 4}};
    path.options.space = PathSpace::Local;
    path.duration = 1.0f;
    path.ease = Ease::Linear;
    path.options.lookAhead = 0.05f;
    runtime.Step(0.5f);
    ExpectNear(transform.LocalPosition(), {0, 0, 2});
    // Two units along local z, turned 90 degrees about y, become two along world x: 10 + 2 = 12.
    ExpectNear(transform.Position(), {12, 0, 0}); // the parent's forward is world +x
    ExpectNear(transform.Forward(), {1, 0, 0});
    runtime.Step(0.5f); // at the end it keeps the last heading
    ExpectNear(transform.Forward(), {1, 0, 0});
}

TEST_F(PathAnimationTest, ALookAtTargetIsFacedAllAlongThePathUntilItIsGone)
{
    auto* focus = SceneObject::Create("focus");
    focus->GetTransform().SetPosition({0, 0, 10});
    PathOptions options;
    options.waypoints = {{4, 0, 0}};
    options.lookAhead = 0.05f; // the look-at target wins while it lives
    options.lookAt = &focus->GetTransform();
    Tweens::FollowPath(&transform, options, 1.0f).SetEase(Ease::Linear);
    runtime.Step(0.5f);
    ExpectNear(transform.Position(), {2, 0, 0});
    // Half way along, the object is at x = 2 and the target at (0, 0, 10), so it faces (-2, 0,
    // 10).
    ExpectNear(transform.Forward(), glm::normalize(Vector3(-2, 0, 10)));
    Object::DestroyImmediate(focus);
    runtime.Step(0.25f);
    ExpectNear(transform.Forward(), {1, 0, 0}); // back to facing along the path
}

TEST_F(PathAnimationTest, ReplacedCompletionHandlersAreNotCalledAndDestructionStopsThePath)
{
    auto& path = MakePath(true);
    int replacement = 0;
    // Set removes the handler that MakePath added, so completed must stay 0.
    path.OnComplete.Set([&] { ++replacement; });
    Run(8);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(replacement, 1);

    path.Restart();
    Run(1);
    // Destroyed half a second into the restarted path: its tween must go too, without reporting
    // completion.
    Object::Destroy(object);
    Run(10);
    EXPECT_EQ(replacement, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}
