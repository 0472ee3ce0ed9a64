/*
 * Runs the TweenAnimation component inside a Runtime stepped in quarter-second frames and reads
 * back transform values and callback counts. The fixture's podium is a one-second linear local
 * move that waits for an explicit play call, and its handlers count completions and rewinds across
 * a whole test. The other tests leave autoplay alone and let the frames start the animations.
 */
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Tweening/TweenAnimation.h"
#include "Engine/Tweening/Tweens.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Engine::Tweening;

namespace
{
class TweenAnimationTest : public ::testing::Test
{
protected:
    TweenAnimation& MakePodium()
    {
        auto& animation = object->AddComponent<TweenAnimation>();
        animation.kind = TweenAnimation::Kind::LocalMove;
        animation.endValue = {0, 2, 0};
        animation.duration = 1.0f;
        animation.ease = Ease::Linear;
        animation.autoPlay = false;
        animation.OnComplete.Add([this] { ++completed; });
        animation.OnRewind.Add([this] { ++rewound; });
        return animation;
    }

    void Run(int frames)
    {
        for (int i = 0; i < frames; ++i)
            runtime.Step(0.25f);
    }

    float Height() const { return object->GetTransform().LocalPosition().y; }

    Runtime runtime;
    // Members are initialised in declaration order, so the runtime already exists when the object
    // is created.
    SceneObject* object = SceneObject::Create("podium");
    int completed = 0;
    int rewound = 0;
};
} // namespace

TEST_F(TweenAnimationTest, PlaysForwardAndBackwardsBetweenTheSameTwoStates)
{
    auto& podium = MakePodium();
    podium.PlayBackwards();
    Run(2);
    EXPECT_EQ(Height(), 0.0f) << "backwards from the start does nothing";
    EXPECT_EQ(rewound, 0);

    podium.PlayForward();
    Run(4);
    EXPECT_EQ(Height(), 2.0f);
    EXPECT_EQ(completed, 1);
    podium.PlayForward();
    Run(2);
    EXPECT_EQ(completed, 1) << "forward at the end does nothing";

    // Two frames are half of the duration, so the height falls from 2 to 2 - 2 * 0.5 = 1. One
    // frame forward then adds 2 * 0.25, giving 1.5.
    podium.PlayBackwards();
    Run(2);
    EXPECT_FLOAT_EQ(Height(), 1.0f);
    // Turning round half way goes forward from there.
    podium.PlayForward();
    Run(1);
    EXPECT_FLOAT_EQ(Height(), 1.5f);
    podium.PlayBackwards();
    // From 1.5 the way back takes 0.75 s, which is three frames. The fourth shows that the
    // animation rests at the start and reports the rewind once.
    Run(4);
    EXPECT_EQ(Height(), 0.0f);
    EXPECT_EQ(rewound, 1);

    // A height of 9 lies outside the tween's range, so reading 0 after Restart proves that the
    // start value was not taken afresh from the transform.
    object->GetTransform().SetLocalPosition({0, 9, 0});
    podium.Restart();
    EXPECT_EQ(Height(), 0.0f) << "restart jumps to the start values taken on first play";
    Run(4);
    EXPECT_EQ(Height(), 2.0f);
    EXPECT_EQ(completed, 2);
}

TEST_F(TweenAnimationTest, KindsRelativeValuesAndAutoplay)
{
    object->GetTransform().SetLocalScale(Vector3(2.0f));
    auto& grow = object->AddComponent<TweenAnimation>();
    grow.kind = TweenAnimation::Kind::Scale;
    grow.endValue = Vector3(1.0f);
    grow.relative = true;
    grow.duration = 0.5f;
    // Delay and duration add up to 0.75 s, so four frames are enough. Being relative, the end
    // value is added to the starting scale: 2 + 1 = 3.
    grow.delay = 0.25f;

    auto* other = SceneObject::Create("turner");
    auto& turn = other->AddComponent<TweenAnimation>();
    turn.kind = TweenAnimation::Kind::Rotate;
    turn.endValue = {0, 90, 0};
    turn.duration = 0.5f;

    float alpha = 1.0f;
    auto& fade = other->AddComponent<TweenAnimation>();
    fade.kind = TweenAnimation::Kind::Fade;
    fade.endAlpha = 0.0f;
    fade.duration = 0.5f;
    fade.getAlpha = [&] { return alpha; };
    fade.setAlpha = [&](float a) { alpha = a; };

    Run(4);
    EXPECT_EQ(object->GetTransform().LocalScale(), Vector3(3.0f));
    // A quaternion and its negative describe the same rotation, so the absolute dot product is
    // compared with 1.
    EXPECT_NEAR(
        std::abs(glm::dot(other->GetTransform().Rotation(), Transform::EulerToQuaternion({0, 90, 0}))), 1.0f,
        1e-6f);
    EXPECT_EQ(alpha, 0.0f);
}

TEST_F(TweenAnimationTest, AFadeWithoutAccessorsIsAClearErrorAndDoesNothing)
{
    TestSupport::LogCapture log;
    auto& fade = object->AddComponent<TweenAnimation>();
    fade.kind = TweenAnimation::Kind::Fade;
    Run(1);
    fade.PlayBackwards();
    fade.Restart();
    EXPECT_TRUE(log.ContainsError("a fade needs getAlpha and setAlpha"));
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}
