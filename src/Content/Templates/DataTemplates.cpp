#include "Content/Templates/DataTemplates.h"

#include "Cobbler/Game/Camera/PathController.h"
#include "Cobbler/Game/Level/FoamStateData.h"
#include "Cobbler/Game/Level/GlobalData.h"
#include "Cobbler/Game/Level/GlueStateData.h"
#include "Cobbler/Game/Level/PaintStateData.h"
#include "Cobbler/Game/Level/StitchStateData.h"
#include "Cobbler/Game/Level/WaterStateData.h"
#include "Cobbler/Game/Units/NeedleView.h"
#include "Cobbler/Game/Units/PodiumContoller.h"
#include "Content/Models/StandInModels.h"
#include "Content/Painting/GlueBead.h"
#include "Content/Templates/NeedleTemplate.h"
#include "Content/Templates/ShoeBuilder.h"
#include "Content/Templates/TemplateKit.h"
#include "Content/Templates/ToolKit.h"
#include "Engine/Core/Resources.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Primitives.h"
#include "Engine/Tweening/PathAnimation.h"
#include "Engine/Tweening/TweenAnimation.h"

#include <vector>

namespace Content
{
namespace
{
using Engine::Vector3;

// Where the camera waits between shoes, and where it looks. The colouring stages look down from
// higher up, so that a tool held 5 units out and below the finger stays above the podium.
constexpr Vector3 CameraStart{0.0f, 2.9f, -5.9f};
constexpr Vector3 LookStart{0.0f, 0.0f, 0.0f};
// The tear of the first model in the world (the shoe stands at the origin on the podium), and
// the way its surface faces.
constexpr Vector3 Tear{0.3f, 0.12f, -0.5f};
constexpr Vector3 TearNormal{0.0f, 0.47f, -0.88f};

// A camera path: the object stands at its first point, the path runs through the others.
Game::Camera::PathController& Path(const char* name, Engine::Transform& parent, Vector3 start,
                                   std::vector<Vector3> waypoints, float seconds)
{
    auto& object = TemplateKit::Point(name, &parent, start);
    auto& path = object.AddComponent<Engine::Tweening::PathAnimation>();
    path.options.type =
        waypoints.size() > 1 ? Engine::Tweening::PathType::CatmullRom : Engine::Tweening::PathType::Linear;
    path.options.waypoints = std::move(waypoints);
    path.duration = seconds;
    path.autoPlay = false;
    auto& controller = object.AddComponent<Game::Camera::PathController>();
    controller.path = &path;
    return controller;
}

// The hint at the tear: a glowing ring facing the camera.
Engine::SceneObject& ShineTip(Engine::Transform& parent)
{
    auto& tip = TemplateKit::Point("ShineTip", &parent, Vector3(0.0f));
    auto& ring = TemplateKit::MeshObject("Ring", &tip.GetTransform(), Models::HintRingMesh(),
                                         TemplateKit::Material("Glow", {1.0f, 0.86f, 0.3f, 1.0f}, true));
    ring.GetTransform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    auto& halo =
        TemplateKit::MeshObject("Halo", &tip.GetTransform(), Engine::Primitives::Sphere(0.5f, 24, 12),
                                TemplateKit::Material("Halo", {1.0f, 0.95f, 0.6f, 0.35f}, true, true));
    halo.GetTransform().SetLocalScale(Vector3(0.22f));
    tip.SetActive(false);
    return tip;
}

template <class Data> Data& Root(const char* name, Engine::Transform* parent, Engine::SceneObject*& root)
{
    root = Engine::SceneObject::Create(name, parent);
    return root->AddComponent<Data>();
}
} // namespace

Engine::SceneObject* DataTemplates::BuildStitch(Engine::Transform* parent)
{
    Engine::SceneObject* root = nullptr;
    auto& data = Root<Game::Level::StitchStateData>(Stitch, parent, root);
    Engine::Transform& at = root->GetTransform();
    data.StartLookPoint = &TemplateKit::Point("StartLookPoint", &at, LookStart).GetTransform();
    data.StitchLookPoint = &TemplateKit::Point("StitchLookPoint", &at, Tear).GetTransform();
    const Vector3 close = Tear + TearNormal * 2.7f + Vector3(0.15f, 0.0f, 0.0f);
    const Vector3 closer = Tear + TearNormal * 2.3f;
    data.focusOnStartPosPath =
        &Path("FocusOnStartPos", at, CameraStart, {CameraStart + Vector3(0.0f, -0.1f, 0.2f)}, 0.6f);
    data.focusOnBreakPath = &Path("FocusOnBreak", at, CameraStart, {{0.4f, 2.2f, -4.6f}, close}, 2.2f);
    data.focusOnStitchPath = &Path("FocusOnStitch", at, close, {closer}, 1.0f);
    data.focusOnFinishPath =
        &Path("FocusOnFinish", at, {0.9f, 1.6f, -3.2f}, {{0.7f, 2.4f, -4.8f}, CameraStart}, 2.2f);
    auto* needle = NeedleTemplate::Build(&at);
    needle->GetTransform().SetLocalPosition(Tear + TearNormal * 0.03f);
    needle->GetTransform().SetLocalEulerAngles({28.0f, 0.0f, 0.0f});
    data.NeedleView = needle->GetComponent<Game::Units::NeedleView>();
    needle->SetActive(false); // shown by the stitching step
    data.shineTip = &ShineTip(at);
    return root;
}

Engine::SceneObject* DataTemplates::BuildGlue(Engine::Transform* parent)
{
    Engine::SceneObject* root = nullptr;
    auto& data = Root<Game::Level::GlueStateData>(Glue, parent, root);
    Engine::Transform& at = root->GetTransform();
    data.StartLookPoint = &TemplateKit::Point("StartLookPoint", &at, LookStart).GetTransform();
    data.GlueLookPoint = &TemplateKit::Point("GlueLookPoint", &at, {0.0f, -0.36f, 0.0f}).GetTransform();
    const Vector3 front{2.4f, 0.8f, -3.4f};
    data.focusOnStartPath = &Path("FocusOnStart", at, CameraStart, {{1.6f, 1.1f, -5.2f}, front}, 2.0f);
    // Gun and camera move together while a finger is down: equal durations.
    constexpr float GlueSeconds = 4.0f;
    data.focusOnGluePath =
        &Path("FocusOnGlue", at, front, {{0.9f, 0.8f, -3.6f}, {-2.0f, 0.9f, -3.2f}}, GlueSeconds);
    data.gluePath = &Path("GluePath", at, {1.35f, -0.36f, -0.6f}, {{-0.95f, -0.38f, -0.6f}}, GlueSeconds);
    // The gun looks along its local z (the step turns it to the look point): barrel along z,
    // handle below.
    auto& gun = TemplateKit::Point("GlueGun", &data.gluePath->GetTransform(), {0.0f, 0.16f, -0.3f});
    auto& barrel = TemplateKit::MeshObject("Barrel", &gun.GetTransform(), Models::GlueGunMesh(),
                                           TemplateKit::Material("GlueGun", {0.95f, 0.55f, 0.2f, 1.0f}));
    barrel.GetTransform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    auto& handle = TemplateKit::MeshObject("Handle", &gun.GetTransform(), Models::BenchMesh(),
                                           TemplateKit::Material("Handle", {0.25f, 0.25f, 0.3f, 1.0f}));
    handle.GetTransform().SetLocalPosition({0.0f, -0.15f, -0.12f});
    handle.GetTransform().SetLocalScale({0.08f, 0.26f, 0.1f});
    data.GlueGun = &gun.GetTransform();
    auto& bead = data.gluePath->GetSceneObject().AddComponent<GlueBead>();
    bead.holder = &TemplateKit::Point("GlueBead", &at, Vector3(0.0f)).GetTransform();
    return root;
}

Engine::SceneObject* DataTemplates::BuildFoam(Engine::Transform* parent)
{
    Engine::SceneObject* root = nullptr;
    auto& data = Root<Game::Level::FoamStateData>(Foam, parent, root);
    Engine::Transform& at = root->GetTransform();
    data.AroundPoint = &TemplateKit::Point("AroundPoint", &at, {1.7f, 4.1f, -4.5f});
    data.lookAt = &TemplateKit::Point("LookAt", &at, LookStart).GetTransform();
    const ToolKit::Tool tool = ToolKit::Build(at, ToolKit::Sponge());
    data.spray = tool.tool;
    data.paint = tool.nozzle;
    root->SetActive(false);
    return root;
}

Engine::SceneObject* DataTemplates::BuildWater(Engine::Transform* parent)
{
    Engine::SceneObject* root = nullptr;
    auto& data = Root<Game::Level::WaterStateData>(Water, parent, root);
    Engine::Transform& at = root->GetTransform();
    data.AroundPoint = &TemplateKit::Point("AroundPoint", &at, {-1.7f, 4.2f, -4.4f});
    const ToolKit::Tool tool = ToolKit::Build(at, ToolKit::Hose());
    data.spray = tool.tool;
    data.paint = tool.nozzle;
    root->SetActive(false);
    return root;
}

Engine::SceneObject* DataTemplates::BuildPaint(Engine::Transform* parent)
{
    Engine::SceneObject* root = nullptr;
    auto& data = Root<Game::Level::PaintStateData>(Paint, parent, root);
    Engine::Transform& at = root->GetTransform();
    data.AroundPoint = &TemplateKit::Point("AroundPoint", &at, {0.4f, 4.3f, -4.8f});
    data.CameraFinalPosition = &TemplateKit::Point("CameraFinalPosition", &at, CameraStart);
    data.CameraStartLookAt = &TemplateKit::Point("CameraStartLookAt", &at, LookStart);
    data.GlueCameraLookAt = &TemplateKit::Point("GlueCameraLookAt", &at, LookStart);
    // A soft light pool on the turntable while painting.
    auto& pool =
        TemplateKit::MeshObject("LightPool", &at, Engine::Primitives::Cylinder(2.15f, 0.01f, 64),
                                TemplateKit::Material("LightPool", {1.0f, 0.93f, 0.75f, 0.22f}, true, true));
    pool.GetTransform().SetLocalPosition({0.0f, ShoeBuilder::FloorY + 0.005f, 0.0f});
    pool.SetActive(false);
    data.Podium = &pool;
    const ToolKit::Tool tool = ToolKit::Build(at, ToolKit::SprayCan());
    data.Spray = tool.tool;
    data.Paint = tool.nozzle;
    return root;
}

Engine::SceneObject* DataTemplates::BuildGlobal(Engine::Transform* parent)
{
    Engine::SceneObject* root = nullptr;
    auto& data = Root<Game::Level::GlobalData>(Global, parent, root);
    Engine::Transform& at = root->GetTransform();
    auto& podium = TemplateKit::Point("Podium", &at, {0.0f, ShoeBuilder::FloorY, 0.0f});
    auto& top = TemplateKit::MeshObject("Top", &podium.GetTransform(), Models::PodiumMesh(),
                                        TemplateKit::Material("Turntable", {0.95f, 0.93f, 0.9f, 1.0f}));
    top.GetTransform().SetLocalPosition({0.0f, -0.12f, 0.0f});
    auto& stripe = TemplateKit::MeshObject("Stripe", &podium.GetTransform(),
                                           Engine::Primitives::Torus(2.0f, 0.03f, 64, 8),
                                           TemplateKit::Material("Stripe", {0.97f, 0.5f, 0.4f, 1.0f}));
    stripe.GetTransform().SetLocalPosition({0.0f, -0.01f, 0.0f});
    // Painting turns the shoe to show its other side; washing turns it back.
    auto& turn = podium.AddComponent<Engine::Tweening::TweenAnimation>();
    turn.kind = Engine::Tweening::TweenAnimation::Kind::LocalRotate;
    turn.relative = true;
    turn.endValue = {0.0f, 150.0f, 0.0f};
    turn.duration = 9.0f;
    turn.autoPlay = false;
    turn.ease = Engine::Tweening::Ease::InOutSine;
    auto& controller = podium.AddComponent<Game::Units::PodiumContoller>();
    controller.doTweenAnimation = &turn;
    data.Podium = &controller;
    data.CameraStartPosition = &TemplateKit::Point("CameraStartPosition", &at, CameraStart);
    data.CameraStartLookAt = &TemplateKit::Point("CameraStartLookAt", &at, LookStart);
    auto& placement = TemplateKit::Point("CameraTransformConfiguration", &at, CameraStart);
    placement.GetTransform().LookAt(LookStart);
    data.CameraTransformConfiguration = &placement;
    return root;
}

void DataTemplates::Register()
{
    Engine::Resources::RegisterTemplate(Stitch, &BuildStitch);
    Engine::Resources::RegisterTemplate(Foam, &BuildFoam);
    Engine::Resources::RegisterTemplate(Glue, &BuildGlue);
    Engine::Resources::RegisterTemplate(Paint, &BuildPaint);
    Engine::Resources::RegisterTemplate(Water, &BuildWater);
    Engine::Resources::RegisterTemplate(Global, &BuildGlobal);
}

} // namespace Content
