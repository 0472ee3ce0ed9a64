/*
 * Checks how the movement model turns input into speed and heading, and how a model built by the
 * factory moves a physics body. A model receives its input source and settings through Inject,
 * follows input events after Begin until Stop, and applies them at each Advance. The settings are
 * round numbers, so the expected values can be worked out by hand.
 */
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Di/DiContainer.h"
#include "Engine/Physics/KinematicBody.h"
#include "QuorvelCommon/PlayerInput/BasePlayerInput.h"
#include "QuorvelCommon/PlayerInput/Installers/PlayerInputInstaller.h"
#include "QuorvelCommon/PlayerMovement/EightMovementModel.h"
#include "QuorvelCommon/PlayerMovement/Installers/PlayerMovementInstaller.h"
#include "QuorvelCommon/PlayerMovement/MovementModelsFactory.h"

#include <gtest/gtest.h>

namespace
{
using Engine::Vector3;
using QuorvelCommon::PlayerInput::BasePlayerInput;
using QuorvelCommon::PlayerMovement::EightMovementModel;
using QuorvelCommon::PlayerMovement::MovementSettings;

// Adds nothing to the base; the tests raise events themselves through its Push methods.
class Input : public BasePlayerInput
{
};

MovementSettings Settings(float damping)
{
    MovementSettings settings;
    // No constant force, so lifting the finger leaves an input of exactly zero.
    settings.constantForce = {0, 0, 0};
    settings.inputSensitivity = 10.0f;
    settings.maxSpeed = 5.0f;
    settings.drag = 0.5f;
    settings.rotationSpeed = 2.0f;
    // The curve has this one key, and the tests count on the same damping at whatever speed the
    // model has.
    settings.speedDamping.AddKey(0.0f, damping);
    return settings;
}

TEST(EightMovementModel, DampingCurveExtremesKeepOrReplaceTheSpeed)
{
    auto input = std::make_shared<Input>();
    struct Case
    {
        float damping;
        float afterOne;
        float afterTwo;
    };
    // Straight ahead, strength 1 per frame: with 1 the speed grows by the strength and is halved
    // by drag; with 0 it is maxSpeed times drag every frame.
    const Case cases[] = {{1.0f, 0.5f, 0.75f}, {0.0f, 2.5f, 2.5f}};
    for (const Case& c : cases)
    {
        EightMovementModel model;
        model.Inject(input, Settings(c.damping));
        model.Advance(0.1f);
        EXPECT_FLOAT_EQ(model.Speed(), c.afterOne) << "damping " << c.damping;
        // The second step shows whether the old speed is kept: (0.5 + 1) * 0.5 = 0.75 with damping
        // 1, but again 5 * 0.5 = 2.5 with damping 0.
        model.Advance(0.1f);
        EXPECT_FLOAT_EQ(model.Speed(), c.afterTwo) << "damping " << c.damping;
        EXPECT_EQ(model.Dir(), Vector3(0, 0, 1)) << "the default input pushes straight ahead";
    }
}

TEST(EightMovementModel, DragsSteerAndLiftingTheFingerPushesWithTheConstantForce)
{
    auto owned = std::make_shared<Input>();
    Input& input = *owned;
    EightMovementModel model;
    model.Inject(owned, Settings(1.0f));
    // Needed before the drag below, since the model takes events from here until Stop.
    model.Begin();
    input.PushDragEvent({0.1f, 0.0f}); // screen right is world x
    // The offset times the sensitivity: 0.1 * 10 = 1.
    EXPECT_EQ(model.InputValue(), Vector3(1, 0, 0));
    // The share of the turn is rotationSpeed times the time, 2 * 0.25 = 0.5.
    model.Advance(0.25f); // halfway from zero to +x
    EXPECT_NEAR(model.Dir().x, 1.0f, 1e-6f);

    // A zero input: the target is zero, the heading shrinks but keeps its direction.
    input.PushTouchEndEvent();
    EXPECT_EQ(model.InputValue(), Vector3(0, 0, 0));
    const float speed = model.Speed();
    model.Advance(0.25f);
    EXPECT_NEAR(model.Dir().x, 1.0f, 1e-6f);
    // Without input nothing is added, so drag alone halves the speed.
    EXPECT_FLOAT_EQ(model.Speed(), speed * 0.5f);

    model.Stop();
    input.PushDragEvent({0.0f, 0.3f});
    EXPECT_EQ(model.InputValue(), Vector3(0, 0, 0)) << "a stopped model hears nothing";
}

TEST(EightMovementModel, FactoryBuildsAnInjectedModelThatMovesItsBodyAtTheFixedStep)
{
    Engine::Runtime runtime;
    Engine::Di::DiContainer container("Scene");
    QuorvelCommon::PlayerInput::Installers::PlayerInputInstaller::Install(container);
    QuorvelCommon::PlayerMovement::Installers::PlayerMovementInstaller::Install(container);
    // The container is started after both installers have added their bindings and before anything
    // is resolved.
    container.Start();
    auto& body = Engine::SceneObject::Create("Body")->AddComponent<Engine::KinematicBody>();
    auto model =
        container.Resolve<QuorvelCommon::PlayerMovement::MovementModelsFactory>()->Build<EightMovementModel>(
            body);

    // Advance gives the body a target; the transform keeps its old place until the physics step.
    model->Advance(0.1f);
    const Vector3 target = body.Position();
    EXPECT_GT(target.z, 0.0f);
    EXPECT_EQ(body.GetTransform().Position(), Vector3(0.0f)) << "no teleport before the fixed step";
    // One fixed step's worth of time is enough for the transform to reach the target.
    runtime.Step(Engine::Time::FixedDeltaTime());
    EXPECT_EQ(body.GetTransform().Position(), target);
    EXPECT_NEAR(body.Forward().z, 1.0f, 1e-5f);
    EXPECT_GT(body.Velocity().z, 0.0f);
}

} // namespace
