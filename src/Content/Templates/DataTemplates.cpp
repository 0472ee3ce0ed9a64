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
#include "Content/Models/ToolModels.h"
#include "Content/Models/Workshop.h"
#include "Content/Painting/GlueBead.h"
#include "Content/Templates/NeedleTemplate.h"
#include "Content/Templates/ShoeCatalog.h"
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
// How far out along the seam's normal the stitching camera frames the tear.
constexpr float StitchDistance = 4.3f;
constexpr float StitchToToe = 0.3f;
// The hint's size against the model's marker: about a fingertip over the tear.
constexpr float HintScale = 0.6f;
// How far out from the joint the glue gun's nozzle runs, and the gun's size against its model.
constexpr float GunStandOff = 0.06f;
constexpr float GunScale = 0.7f;
// The middle of the first model's seam in the world, and the way its surface faces there.
Vector3 Tear()
{
    const Models::ShoeModel& model = ShoeCatalog::Trainer();
    return ShoeCatalog::World(model, model.seam[model.seam.size() / 2]);
}
Vector3 TearNormal()
{
    const Models::ShoeModel& model = ShoeCatalog::Trainer();
    return model.seamNormals[model.seamNormals.size() / 2];
}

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

// The hint at the tear: a glowing ring facing out of the tear, its arrow pointing in at it (the
// stitching camera looks along the seam's normal, so a ring lying flat would show edge-on).
Engine::SceneObject& ShineTip(Engine::Transform& parent)
{
    auto& tip = TemplateKit::Point("ShineTip", &parent, Vector3(0.0f));
    const Models::ToolModel marker = Models::ToolModels::HintMarker();
    auto& ring = TemplateKit::ModelObject("Marker", &tip.GetTransform(), marker.mesh, marker.materials);
    ring.GetTransform().SetLocalRotation(TemplateKit::Turn({0.0f, 1.0f, 0.0f}, TearNormal()));
    ring.GetTransform().SetLocalScale(Vector3(HintScale));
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
    const Vector3 tear = Tear();
    const Vector3 normal = TearNormal();
    // The view centres a little toward the toe, so the toe stays in the picture.
    const Vector3 view = tear + Vector3(StitchToToe, 0.0f, 0.0f);
    data.StitchLookPoint = &TemplateKit::Point("StitchLookPoint", &at, view).GetTransform();
    // Far enough out that the tear, the needle's path and the hint sit in the shoe's middle with
    // the collar and the sole in view, and a little above, so the upper reads as a shoe.
    const Vector3 close = view + normal * StitchDistance + Vector3(0.1f, 0.8f, 0.0f);
    const Vector3 closer = view + normal * (StitchDistance - 0.35f) + Vector3(0.0f, 0.7f, 0.0f);
    data.focusOnStartPosPath =
        &Path("FocusOnStartPos", at, CameraStart, {CameraStart + Vector3(0.0f, -0.1f, 0.2f)}, 0.6f);
    data.focusOnBreakPath = &Path("FocusOnBreak", at, CameraStart, {{0.4f, 2.2f, -4.6f}, close}, 2.2f);
    data.focusOnStitchPath = &Path("FocusOnStitch", at, close, {closer}, 1.0f);
    // The finish leaves from about where the stitching camera stands, so it never dives in.
    data.focusOnFinishPath = &Path("FocusOnFinish", at, closer + Vector3(0.1f, 0.1f, -0.2f),
                                   {{0.5f, 2.6f, -5.2f}, CameraStart}, 2.2f);
    auto* needle = NeedleTemplate::Build(&at);
    needle->GetTransform().SetLocalPosition(ShoeCatalog::World(ShoeCatalog::Trainer(), Vector3(0.0f)));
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
    // The glue runs along the runner's joint of sole and upper, from the lateral waist round the
    // toe; the gun points in at the middle of the shoe at the joint's height.
    const Models::ShoeModel& runner = ShoeCatalog::Runner();
    const Vector3 toe = runner.gluePath[runner.gluePath.size() / 2];
    const Vector3 middle{runner.bounds.center.x, toe.y, runner.bounds.center.z};
    data.GlueLookPoint =
        &TemplateKit::Point("GlueLookPoint", &at, ShoeCatalog::World(runner, middle)).GetTransform();
    // The camera keeps the whole shoe and the gun in view from above the joint, going round the
    // toe with the gun; it ends over the toe, where the sole is pressed on.
    const Vector3 front{1.6f, 2.2f, -4.9f};
    data.focusOnStartPath = &Path("FocusOnStart", at, CameraStart, {{0.9f, 2.5f, -5.6f}, front}, 2.0f);
    // Gun and camera move together while a finger is down: equal durations.
    constexpr float GlueSeconds = 4.0f;
    data.focusOnGluePath =
        &Path("FocusOnGlue", at, front, {{3.9f, 2.2f, -3.4f}, {4.6f, 2.5f, 1.0f}}, GlueSeconds);
    std::vector<Vector3> waypoints;
    for (std::size_t i = 0; i < runner.gluePath.size(); ++i)
        waypoints.push_back(
            ShoeCatalog::World(runner, runner.gluePath[i] + runner.glueNormals[i] * GunStandOff));
    const Vector3 start = waypoints.front();
    data.gluePath = &Path("GluePath", at, start, std::move(waypoints), GlueSeconds);
    // The gun's nozzle sits at the path; it looks along its local z (the step turns it to the
    // look point).
    auto& gun = TemplateKit::Point("GlueGun", &data.gluePath->GetTransform(), Vector3(0.0f));
    const Models::ToolModel tool = Models::ToolModels::GlueGun();
    const Engine::Quaternion turn = TemplateKit::Turn(tool.aim, {0.0f, 0.0f, 1.0f});
    auto& model = TemplateKit::ModelObject("Model", &gun.GetTransform(), tool.mesh, tool.materials);
    model.GetTransform().SetLocalRotation(turn);
    model.GetTransform().SetLocalScale(Vector3(GunScale));
    model.GetTransform().SetLocalPosition(-(turn * tool.tip) * GunScale);
    data.GlueGun = &gun.GetTransform();
    auto& bead = data.gluePath->GetSceneObject().AddComponent<GlueBead>();
    bead.holder =
        &TemplateKit::Point("GlueBead", &at, ShoeCatalog::World(runner, Vector3(0.0f))).GetTransform();
    bead.path = runner.gluePath;
    bead.normals = runner.glueNormals;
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
    pool.GetTransform().SetLocalPosition({0.0f, ShoeCatalog::FloorY + 0.005f, 0.0f});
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
    auto& podium = TemplateKit::Point("Podium", &at, {0.0f, ShoeCatalog::FloorY, 0.0f});
    Models::Workshop::Place(Models::Workshop::Turntable(), &podium.GetTransform());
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
