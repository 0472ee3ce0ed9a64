/*
 * Checks that a kinematic body gathers move requests and applies them to its transform in the next
 * fixed step. The fixture steps the runtime by exactly one fixed interval, so requests, landing
 * and velocity can be told apart.
 */
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/KinematicBody.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>
#include <limits>

namespace
{
using Engine::KinematicBody;
using Engine::Vector3;

class KinematicBodyTest : public ::testing::Test
{
protected:
    void FixedStep() { runtime_.Step(Engine::Time::FixedDeltaTime()); }

    Engine::Runtime runtime_;
    // Members initialise in declaration order, so runtime_ must stay above body_, whose
    // initialiser creates a scene object.
    KinematicBody& body_ = Engine::SceneObject::Create("Body")->AddComponent<KinematicBody>();
};

TEST_F(KinematicBodyTest, MovesLandAtTheFixedStepAndRequestsBetweenStepsAddUp)
{
    body_.MovePosition({1, 0, 0});
    // Position() already includes the pending request while the transform still reads zero.
    // Without that the body would land at (0, 0, 2) instead of (1, 0, 2).
    body_.MovePosition(body_.Position() + Vector3(0, 0, 2)); // a second frame before the step
    EXPECT_EQ(body_.GetTransform().Position(), Vector3(0.0f));
    FixedStep();
    EXPECT_EQ(body_.GetTransform().Position(), Vector3(1, 0, 2));
    EXPECT_NEAR(body_.Velocity().z, 2.0f / Engine::Time::FixedDeltaTime(), 1e-3f);
    FixedStep();
    EXPECT_EQ(body_.Velocity(), Vector3(0.0f)) << "no move asked: at rest";
}

TEST_F(KinematicBodyTest, RefusesNonFiniteMovesAndIgnoresZeroHeadings)
{
    TestSupport::LogCapture log;
    body_.MovePosition({std::numeric_limits<float>::quiet_NaN(), 0, 0});
    FixedStep();
    EXPECT_EQ(body_.GetTransform().Position(), Vector3(0.0f));
    EXPECT_TRUE(log.Contains("not finite"));

    body_.SetForward({1, 0, 0});
    EXPECT_NEAR(body_.Forward().x, 1.0f, 1e-5f);
    body_.SetForward({0, 0, 0});
    EXPECT_NEAR(body_.Forward().x, 1.0f, 1e-5f) << "a zero heading keeps the rotation";

    // Turning the object off and on before the step must discard this request.
    body_.MovePosition({5, 0, 0});
    body_.GetSceneObject().SetActive(false);
    body_.GetSceneObject().SetActive(true);
    FixedStep();
    EXPECT_EQ(body_.GetTransform().Position(), Vector3(0.0f)) << "a disabled body drops its pending move";
}

} // namespace
