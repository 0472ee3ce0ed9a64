#include "Content/Templates/ShoeTemplates.h"

#include "Cobbler/Game/Units/AirJordanView.h"
#include "Cobbler/Game/Units/AnimationsCallbacks.h"
#include "Cobbler/Game/Units/BalenciagaView.h"
#include "Cobbler/Game/Units/NikeAirView.h"
#include "Content/Animations/HingeClips.h"
#include "Content/Painting/GameLayers.h"
#include "Content/Templates/ShoeBuilder.h"
#include "Content/Templates/ShoePalette.h"
#include "Content/Templates/TemplateKit.h"
#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Render/Primitives.h"

namespace Content
{
namespace
{
using Engine::Vector3;

// The tear of the first model: on the side the camera sees, over the forefoot.
constexpr Vector3 TearCentre{0.3f, 0.72f, -0.5f};
// The side of the upper there leans back by this much (degrees about x).
constexpr float TearTilt = 28.0f;
constexpr float TearWidth = 0.95f;
constexpr float FlapHeight = 0.22f;

// Root, the animated model inside it, and the look point the camera turns to.
template <class View> View& Root(Engine::SceneObject& root, Engine::SceneObject*& model)
{
    root.GetTransform().SetLocalPosition({0.0f, ShoeBuilder::FloorY, 0.0f});
    auto& view = root.AddComponent<View>();
    model = &TemplateKit::Point("Model", &root.GetTransform(), Vector3(0.0f));
    view.animationsCallbacks = &model->AddComponent<Game::Units::AnimationsCallbacks>();
    view.CameraLookAt =
        &TemplateKit::Point("CameraLookAt", &root.GetTransform(), {0.0f, 0.6f, 0.0f}).GetTransform();
    return view;
}

// The two flaps of the tear, each on a hinge at its outer edge, the dark lining between them and
// the "Touchable" collider over the whole tear.
void Tear(Engine::Transform& parent)
{
    auto& group = TemplateKit::Point("Tear", &parent, TearCentre);
    group.GetTransform().SetLocalEulerAngles({TearTilt, 0.0f, 0.0f});
    Engine::Transform& body = group.GetTransform();
    auto flapMaterial = TemplateKit::Material("Flap", {0.46f, 0.41f, 0.36f, 1.0f});
    auto& lining = TemplateKit::MeshObject("Lining", &body, Models::TearFlapMesh(),
                                           TemplateKit::Material("Lining", {0.16f, 0.12f, 0.12f, 1.0f}));
    lining.GetTransform().SetLocalPosition({0.0f, 0.0f, 0.015f});
    lining.GetTransform().SetLocalScale({TearWidth * 0.92f, 1.6f * FlapHeight, 0.02f});
    for (const bool top : {true, false})
    {
        const float edge = top ? FlapHeight : -FlapHeight;
        auto& hinge = TemplateKit::Point(top ? "TopHinge" : "BottomHinge", &body, Vector3(0.0f, edge, 0.0f));
        auto& flap =
            TemplateKit::MeshObject("Flap", &hinge.GetTransform(), Models::TearFlapMesh(), flapMaterial);
        flap.GetTransform().SetLocalPosition({0.0f, -0.5f * edge, -0.01f});
        flap.GetTransform().SetLocalScale({TearWidth, FlapHeight, 0.035f});
    }
    auto& touchable = TemplateKit::Point("TearCollider", &body, Vector3(0.0f));
    touchable.SetLayer(GameLayers::Of(GameLayers::Touchable));
    touchable.AddComponent<Engine::BoxCollider>(Vector3(0.0f), Vector3(TearWidth + 0.5f, 0.75f, 0.3f));
}

std::vector<HingeClips::Hinge> TearHinges()
{
    // Both flaps peel outward, toward the camera.
    return {{"BrokenBody/Tear/TopHinge", {70.0f, 0.0f, 0.0f}},
            {"BrokenBody/Tear/BottomHinge", {-55.0f, 0.0f, 0.0f}}};
}

std::vector<HingeClips::Hinge> SoleHinges()
{
    return {{"SoleHinge", {0.0f, 0.0f, 9.0f}}};
}
} // namespace

Engine::SceneObject* BalenciagaTemplate::Build(Engine::Transform* parent)
{
    auto* root = Engine::SceneObject::Create(Name, parent);
    Engine::SceneObject* model = nullptr;
    auto& view = Root<Game::Units::BalenciagaView>(*root, model);
    const Models::ShoeMeshes meshes = Models::BalenciagaMeshes();
    Engine::Transform& at = model->GetTransform();
    ShoeBuilder::Sole(at, meshes);
    ShoeBuilder::Trim(at, meshes, 0.95f, -0.25f);

    const ShoeBuilder::Body broken = ShoeBuilder::Broken(at, meshes);
    Tear(broken.object->GetTransform());
    const ShoeBuilder::Body foam = ShoeBuilder::Foam(at, meshes);
    const ShoeBuilder::Body water = ShoeBuilder::Water(at, meshes);
    const ShoeBuilder::Body paint = ShoeBuilder::Paint(at, meshes);
    const ShoeBuilder::Body clear = ShoeBuilder::Clear(at, meshes, paint.texture);
    view.brokenBody = broken.object;
    view.foamBody = foam.object;
    view.waterBody = water.object;
    view.paintBody = paint.object;
    view.clearBody = clear.object;
    view.progressProviders = {foam.meter, water.meter, paint.meter};

    // The point the stitch hint sits by: in front of the tear, toward the camera.
    view.Touchable =
        &TemplateKit::Point("Touchable", &root->GetTransform(), TearCentre + Vector3(0.0f, 0.24f, -0.45f))
             .GetTransform();

    const auto hinges = TearHinges();
    // The shoe rests torn open, so the broken shoe reads as torn from its spawn on; "BrokeParts"
    // holds it open, "FixParts" swings the flaps shut.
    view.animator = &model->AddComponent<Engine::Animator>(
        HingeClips::Controller("Balenciaga", HingeClips::Pose("Torn", hinges, true),
                               {HingeClips::Pose("BrokeParts", hinges, true),
                                HingeClips::Swing("FixParts", hinges, false, 0.9f, "FixPartComplete")}));
    return root;
}

Engine::SceneObject* NikeAirTemplate::Build(Engine::Transform* parent)
{
    auto* root = Engine::SceneObject::Create(Name, parent);
    Engine::SceneObject* model = nullptr;
    auto& view = Root<Game::Units::NikeAirView>(*root, model);
    const Models::ShoeMeshes meshes = Models::NikeAirMeshes();
    Engine::Transform& at = model->GetTransform();

    // The sole has come loose at the toe: the upper swings up from the heel, leaving a gap over
    // the sole that the glue fills.
    constexpr float HeelX = -1.5f;
    auto& sole = ShoeBuilder::Sole(at, meshes);
    auto& air =
        TemplateKit::MeshObject("AirWindow", &sole.GetTransform(), Engine::Primitives::Sphere(0.5f, 24, 12),
                                TemplateKit::Material("Air", {0.55f, 0.8f, 0.95f, 0.55f}, false, true));
    air.GetTransform().SetLocalPosition({-1.0f, 0.14f, -0.5f});
    air.GetTransform().SetLocalScale({0.7f, 0.16f, 0.12f});
    auto& hinge = TemplateKit::Point("SoleHinge", &at, {HeelX, meshes.shape.baseY, 0.0f});
    auto& upper = TemplateKit::Point("Upper", &hinge.GetTransform(), {-HeelX, -meshes.shape.baseY, 0.0f});
    Engine::Transform& top = upper.GetTransform();
    ShoeBuilder::Trim(top, meshes, 1.0f, -0.3f);

    const ShoeBuilder::Body paint = ShoeBuilder::Paint(top, meshes);
    paint.object->SetActive(true);
    const ShoeBuilder::Body clear = ShoeBuilder::Clear(top, meshes, paint.texture);
    view.paintBody = paint.object;
    view.clearBody = clear.object;
    view.progressProviders = {paint.meter};
    view.Touchable =
        &TemplateKit::Point("Touchable", &root->GetTransform(), {1.2f, 0.2f, -0.7f}).GetTransform();

    const auto hinges = SoleHinges();
    view.animator = &model->AddComponent<Engine::Animator>(
        HingeClips::Controller("NikeAir", HingeClips::Pose("SoleOn", hinges, false),
                               {HingeClips::Swing("BrokeSole", hinges, true, 0.5f),
                                HingeClips::Swing("FixSole", hinges, false, 0.6f, "FixSoleComplete")}));
    return root;
}

Engine::SceneObject* AirJordanTemplate::Build(Engine::Transform* parent)
{
    auto* root = Engine::SceneObject::Create(Name, parent);
    Engine::SceneObject* model = nullptr;
    auto& view = Root<Game::Units::AirJordanView>(*root, model);
    const Models::ShoeMeshes meshes = Models::AirJordanMeshes();
    Engine::Transform& at = model->GetTransform();
    ShoeBuilder::Sole(at, meshes);
    ShoeBuilder::Trim(at, meshes, 0.9f, -0.4f);
    const ShoeBuilder::Body broken = ShoeBuilder::Broken(at, meshes);
    const ShoeBuilder::Body foam = ShoeBuilder::Foam(at, meshes);
    const ShoeBuilder::Body water = ShoeBuilder::Water(at, meshes);
    const ShoeBuilder::Body clear = ShoeBuilder::Clear(at, meshes, broken.texture);
    view.brokenBody = broken.object;
    view.foamBody = foam.object;
    view.waterBody = water.object;
    view.clearBody = clear.object;
    view.progressProviders = {foam.meter, water.meter};
    view.Touchable =
        &TemplateKit::Point("Touchable", &root->GetTransform(), {0.3f, 0.6f, -0.9f}).GetTransform();
    view.animator = &model->AddComponent<Engine::Animator>(
        HingeClips::Controller("AirJordan", HingeClips::Pose("Idle", {}, false), {}));
    return root;
}

} // namespace Content
