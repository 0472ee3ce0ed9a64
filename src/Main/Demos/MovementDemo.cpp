// `cobbler --demo movement`: the common library's player input and movement model. A puck on a
// ground grid is steered by dragging anywhere on the screen: the drag's direction turns its
// heading, its strength builds speed up to the cap, and lifting the finger leaves the settings'
// constant push (none here, so it glides to a stop). A particle trail marks the path; the
// camera follows. Headless and offscreen runs script drags to the right, up and round a curve,
// and log the body's position and heading as it goes.
#include "Content/Ui/UiKit.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Di/DiContainer.h"
#include "Engine/Di/SceneContext.h"
#include "Engine/Host/ScriptedInput.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Physics/KinematicBody.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Primitives.h"
#include "Engine/UI/Font.h"
#include "Main/Demos/DemoKit.h"
#include "Main/Demos/DemoPalette.h"
#include "Main/Demos/DemoRegistry.h"
#include "Main/Demos/FingerScript.h"
#include "Main/Demos/ModuleDemo.h"
#include "QuorvelCommon/PlayerInput/IPlayerInput.h"
#include "QuorvelCommon/PlayerInput/Installers/PlayerInputInstaller.h"
#include "QuorvelCommon/PlayerMovement/Installers/PlayerMovementInstaller.h"
#include "QuorvelCommon/PlayerMovement/PlayerMovementExample.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace Engine;
using Content::Ui::UiKit;
using Demos::DemoKit;
using namespace Demos::DemoPalette;

struct Demo
{
    Demos::ModuleDemo run;
    Ref<KinematicBody> body;
    Ref<UI::Text> readout;
    float startHeading = 0.0f;
    int drags = 0;
    int ends = 0;
};
Demo demo;

// Degrees clockwise from world +z (screen up) as seen from above.
float Heading(Vector3 forward)
{
    return std::atan2(forward.x, forward.z) * 57.29578f;
}

std::string Describe(const KinematicBody& body)
{
    const Vector3 p = body.GetTransform().Position();
    char text[160];
    std::snprintf(text, sizeof text, "position (%.1f, %.1f)  heading %.0f deg  speed %.1f", p.x, p.z,
                  Heading(body.Forward()), glm::length(body.Velocity()));
    return text;
}

// Keeps the camera behind and above the body, and the readout current.
class Follow : public Component
{
public:
    Ref<Transform> camera;
    Vector3 offset{0.0f, 9.0f, -7.5f};

    void LateUpdate() override
    {
        KinematicBody* body = demo.body.Get();
        Transform* eye = camera.Get();
        if (!body || !eye)
            return;
        const Vector3 target = body->GetTransform().Position();
        eye->SetPosition(target + offset);
        eye->LookAt(target + Vector3(0.0f, 0.0f, 1.2f));
        if (Time::FrameCount() % 30 == 0)
            Log::Info("movement demo: " + Describe(*body));
        if (UI::Text* readout = demo.readout.Get())
            readout->SetText(Describe(*body));
    }
};

// Counts what the input hands out, as any listener would get it.
class InputTally : public QuorvelCommon::PlayerInput::IInputListener
{
public:
    void OnInputHold(Vector2) override {}
    void OnInputDrag(Vector2) override { ++demo.drags; }
    void OnInputFinished() override
    {
        ++demo.ends;
        if (KinematicBody* body = demo.body.Get())
            Log::Info("movement demo: finger lifted, " + Describe(*body));
    }
};
InputTally tally;

void BuildGround()
{
    DemoKit::Place("Ground", Primitives::Plane(80.0f, 80.0f), {0.86f, 0.89f, 0.84f}, {0, 0, 0});
    const Color line{0.72f, 0.77f, 0.70f};
    for (int i = -20; i <= 20; ++i)
    {
        const float at = static_cast<float>(i) * 2.0f;
        DemoKit::Place("Line x", Primitives::Cube(), line, {at, 0.01f, 0})
            .GetTransform()
            .SetLocalScale({0.06f, 0.02f, 80});
        DemoKit::Place("Line z", Primitives::Cube(), line, {0, 0.01f, at})
            .GetTransform()
            .SetLocalScale({80, 0.02f, 0.06f});
    }
    // A few posts so that the motion reads against something upright.
    for (int i = 0; i < 12; ++i)
    {
        const float angle = static_cast<float>(i) * 0.5236f;
        DemoKit::Place("Post", Primitives::Cylinder(0.35f, 1.4f, 24), {0.98f, 0.60f, 0.22f},
                       {std::cos(angle) * 12.0f, 0.7f, std::sin(angle) * 12.0f});
    }
}

// The puck: a disc with a nose showing its heading, a kinematic body and the example driver.
SceneObject& BuildPlayer()
{
    SceneObject& player = *SceneObject::Create("Player");
    DemoKit::Place("Disc", Primitives::Cylinder(0.6f, 0.4f, 40), {0.29f, 0.56f, 0.85f}, {0, 0.2f, 0},
                   &player.GetTransform());
    DemoKit::Place("Nose", Primitives::Sphere(0.22f), {0.98f, 0.98f, 0.98f}, {0, 0.45f, 0.55f},
                   &player.GetTransform());
    auto& body = player.AddComponent<KinematicBody>();
    demo.body = &body;
    player.AddComponent<QuorvelCommon::PlayerMovement::PlayerMovementExample>().playerRigidbody = &body;

    SceneObject* trailObject = SceneObject::Create("Trail", &player.GetTransform());
    trailObject->GetTransform().SetLocalPosition({0, 0.1f, -0.4f});
    auto& trail = trailObject->AddComponent<ParticleSystem>();
    trail.main.simulationSpace = ParticleSimulationSpace::World;
    trail.main.startLifetime = 2.5f;
    trail.main.startSpeed = 0.0f;
    trail.main.startSize = {0.32f, 0.4f};
    trail.main.startColor = Color(0.29f, 0.56f, 0.85f, 0.8f);
    trail.main.maxParticles = 400;
    trail.emission.rateOverTime = 40.0f;
    trail.shape.radius = 0.1f;
    trail.colorOverLifetime.enabled = true;
    trail.sizeOverLifetime.enabled = true;
    trail.sizeOverLifetime.end = 0.3f;
    return player;
}

void BuildHud()
{
    SceneObject& canvas = UiKit::Canvas("MovementCanvas", 0);
    RectTransform& header =
        UiKit::Anchored("Header", canvas.GetTransform(), {0.5f, 1}, {0, -24}, {1032, 190});
    UiKit::Panel(header, Navy, "rounded").raycastTarget = false;
    UiKit::Label(UiKit::Anchored("Title", header, {0.5f, 1}, {0, -14}, {1000, 90}), "Movement", 60,
                 Color::White(), UI::TextAnchor::MiddleCenter);
    UiKit::Label(UiKit::Anchored("Hint", header, {0.5f, 0}, {0, 14}, {1000, 70}), "Drag anywhere to steer",
                 40, {1, 1, 1, 0.8f}, UI::TextAnchor::MiddleCenter);
    RectTransform& footer = UiKit::Anchored("Footer", canvas.GetTransform(), {0.5f, 0}, {0, 30}, {1032, 110});
    UiKit::Panel(footer, {1, 1, 1, 0.85f}, "rounded").raycastTarget = false;
    demo.readout =
        &UiKit::Label(UiKit::Stretched("Readout", footer), "", 38, Ink, UI::TextAnchor::MiddleCenter);
}

void ScriptFinger()
{
    Host::ScriptedInput& input = demo.run.Input();
    const Vector2 screen{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    const Vector2 middle = screen * 0.5f;
    const int f = Time::FrameCount();
    // To the right, then up, each a slow drag held a while; then a curve round to the left.
    input.Swipe(f + 30, middle, middle + Vector2(screen.x * 0.35f, 0.0f), 25);
    input.Swipe(f + 110, middle, middle + Vector2(0.0f, screen.y * 0.3f), 25);
    std::vector<Vector2> curve;
    for (int i = 0; i <= 50; ++i)
    {
        const float a = static_cast<float>(i) / 50.0f * 3.1416f;
        curve.push_back(middle + Vector2(-std::sin(a), std::cos(a) - 1.0f) * (screen.x * 0.3f));
    }
    input.Path(f + 190, curve);
}

void SceneReady()
{
    if (auto container = demo.run.SceneContainer())
        container->Resolve<QuorvelCommon::PlayerInput::IPlayerInput>()->Subscribe(
            static_cast<QuorvelCommon::PlayerInput::IInputListener&>(tally));
    if (KinematicBody* body = demo.body.Get())
        demo.startHeading = Heading(body->Forward());
    if (demo.run.Scripted())
        ScriptFinger();
}

void BuildScene(Scene&)
{
    SceneObject* context = SceneObject::Create("SceneContext");
    SceneObject* eye = SceneObject::Create("Main Camera");
    eye->SetTag(Camera::MainCameraTag);
    auto& camera = eye->AddComponent<Camera>();
    camera.fieldOfView = 50.0f;
    camera.clearColor = {0.80f, 0.86f, 0.93f};
    BuildGround();
    SceneObject& player = BuildPlayer();
    player.AddComponent<Follow>().camera = &eye->GetTransform();
    BuildHud();

    auto& sceneContext = context->AddComponent<Di::SceneContext>();
    sceneContext.AddInstaller(
        [](Di::DiContainer& container)
        {
            QuorvelCommon::PlayerInput::Installers::PlayerInputInstaller::Install(container);
            QuorvelCommon::PlayerMovement::Installers::PlayerMovementInstaller::Install(container);
        });
}

void Start(Host::AppContext& context)
{
    demo = {};
    demo.run.Start(context, "movement", BuildScene, SceneReady);
}

void Stop()
{
    if (KinematicBody* body = demo.body.Get())
    {
        const float turned = Heading(body->Forward()) - demo.startHeading;
        Log::Info("movement demo: " + std::to_string(demo.drags) + " drags, " + std::to_string(demo.ends) +
                  " lifts; turned " + std::to_string(static_cast<int>(std::lround(turned))) + " deg; " +
                  Describe(*body));
    }
    demo.run.Stop();
    demo = {};
}

const Demos::DemoRegistrar registrar{
    {"movement", "the common library's drag-steered movement model on a kinematic body, with a trail", Start,
     Stop}};
} // namespace
