/*
 * Builds the three shoes as scene objects, each from its shared catalog model. Root makes the
 * frame they have in common: the root with its view and preparer, the "Model" object inside it and
 * the camera's look point. Each Build then hangs its bodies under "Model", hands their objects and
 * meters to the view, and adds an animator to "Model". The clips find what they turn by path below
 * that object, so the object names and the path strings have to change together.
 */
#include "Content/Templates/ShoeTemplates.h"

#include "Cobbler/Game/Units/AirJordanView.h"
#include "Cobbler/Game/Units/AnimationsCallbacks.h"
#include "Cobbler/Game/Units/BalenciagaView.h"
#include "Cobbler/Game/Units/NikeAirView.h"
#include "Content/Animations/HingeClips.h"
#include "Content/Templates/PaintablePreparer.h"
#include "Content/Templates/ShoeBodies.h"
#include "Content/Templates/ShoeCatalog.h"
#include "Content/Templates/TemplateKit.h"
#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"

namespace Content
{
namespace
{
using Engine::Vector3;
using Models::ShoeLook;
using Models::ShoeModel;

// Root (with the preparer of its paintable bodies), the animated model inside it (the model's
// origin, so the shoe turns about its middle), and the look point the camera turns to.
template <class View> View& Root(Engine::SceneObject& root, const ShoeModel& model, Engine::SceneObject*& at)
{
    // Only the root carries the floor height; the model's offset below it has y = 0, so the height
    // is not applied twice.
    root.GetTransform().SetLocalPosition({0.0f, ShoeCatalog::FloorY, 0.0f});
    auto& view = root.AddComponent<View>();
    root.AddComponent<PaintablePreparer>();
    // Sets the caller's pointer, which is null until now; the Build functions dereference it right
    // after this call. A model centred at x = 0.2 is shifted by -0.2, which puts its middle on the
    // root's turning axis.
    at = &TemplateKit::Point("Model", &root.GetTransform(), ShoeCatalog::Offset(model));
    view.animationsCallbacks = &at->AddComponent<Game::Units::AnimationsCallbacks>();
    // A child of "Model", because lookAt is given in the model's coordinates; it also follows the
    // model's motion.
    view.CameraLookAt = &TemplateKit::Point("CameraLookAt", &at->GetTransform(), model.lookAt).GetTransform();
    return view;
}

Vector3 OpenEuler(const Models::Hinge& hinge)
{
    return Engine::Transform::QuaternionToEuler(hinge.OpenRotation());
}

// Where the hint sits: just off the middle of the seam, toward the camera.
Vector3 HintPoint(const ShoeModel& model)
{
    // Needs a seam of at least one point, with a normal for each: five points give index 2, and so
    // do four.
    const std::size_t middle = model.seam.size() / 2;
    return model.seam[middle] + model.seamNormals[middle] * 0.35f;
}
} // namespace

Engine::SceneObject* BalenciagaTemplate::Build(Engine::Transform* parent)
{
    // Waits here if the model is not built yet, or builds it on the spot if nobody has started it.
    const ShoeModel& model = ShoeCatalog::Trainer();
    auto* root = Engine::SceneObject::Create(Name, parent);
    Engine::SceneObject* object = nullptr;
    auto& view = Root<Game::Units::BalenciagaView>(*root, model, object);
    Engine::Transform& at = object->GetTransform();

    const ShoeBodies::Body broken = ShoeBodies::Broken(at, model);
    const ShoeBodies::Body foam = ShoeBodies::Foam(at, model);
    const ShoeBodies::Body water = ShoeBodies::Water(at, model);
    const ShoeBodies::Body paint = ShoeBodies::Paint(at, model);
    // Comes after Paint, whose texture it takes over, so the finished shoe keeps the player's
    // spraying.
    const ShoeBodies::Body clear = ShoeBodies::Clear(at, model, ShoeLook::Painted, paint.texture);
    view.brokenBody = broken.object;
    view.foamBody = foam.object;
    view.waterBody = water.object;
    view.paintBody = paint.object;
    view.clearBody = clear.object;
    // Only the three painted bodies are listed; the broken and clear ones have a null meter.
    view.progressProviders = {foam.meter, water.meter, paint.meter};
    view.Touchable = &TemplateKit::Point("Touchable", &at, HintPoint(model)).GetTransform();

    // "BrokenBody" is the name ShoeBodies::Broken gives its root, and the path starts at "Model",
    // where the animator sits.
    const std::vector<HingeClips::Hinge> hinges = {{"BrokenBody/FlapFront", OpenEuler(model.flapFrontHinge)},
                                                   {"BrokenBody/FlapBack", OpenEuler(model.flapBackHinge)}};
    // The shoe rests torn open, so the broken shoe reads as torn from its spawn on; "BrokeParts"
    // holds it open, "FixParts" swings the flaps shut.
    view.animator = &object->AddComponent<Engine::Animator>(
        HingeClips::Controller("Balenciaga", HingeClips::Pose("Torn", hinges, true),
                               {HingeClips::Pose("BrokeParts", hinges, true),
                                HingeClips::Swing("FixParts", hinges, false, 0.9f, "FixPartComplete")}));
    return root;
}

Engine::SceneObject* NikeAirTemplate::Build(Engine::Transform* parent)
{
    const ShoeModel& model = ShoeCatalog::Runner();
    auto* root = Engine::SceneObject::Create(Name, parent);
    Engine::SceneObject* object = nullptr;
    auto& view = Root<Game::Units::NikeAirView>(*root, model, object);

    // The sole has come loose at the toe. Standing on the turntable the sole stays flat: the
    // whole body lifts about the sole's hinge while its sole turns back by as much.
    const Models::Hinge& soleHinge = model.soleHinge;
    // The two offsets cancel at rest: with a pivot at (1, 0.1, 0), "Upper" sits at (-1, -0.1, 0)
    // below it, so the bodies stay in model coordinates. Turning "SoleHinge" then swings them
    // about the pivot instead of the origin.
    auto& hinge = TemplateKit::Point("SoleHinge", &object->GetTransform(), soleHinge.pivot);
    auto& upper = TemplateKit::Point("Upper", &hinge.GetTransform(), -soleHinge.pivot);
    Engine::Transform& top = upper.GetTransform();
    const ShoeBodies::Body paint = ShoeBodies::Paint(top, model);
    // ShoeBodies::Paint returns its body switched off. This shoe has no broken body to show first,
    // so without this line nothing would be visible at its spawn.
    paint.object->SetActive(true);
    const ShoeBodies::Body clear = ShoeBodies::Clear(top, model, ShoeLook::Painted, paint.texture);
    view.paintBody = paint.object;
    view.clearBody = clear.object;
    view.progressProviders = {paint.meter};
    const Vector3 toe = model.gluePath[model.gluePath.size() / 2];
    // Hangs under "Model" and not under the hinge, so the point stays put while the body lifts.
    view.Touchable = &TemplateKit::Point("Touchable", &object->GetTransform(), toe).GetTransform();

    const Vector3 open = OpenEuler(soleHinge);
    // Inverted as a quaternion, since negating Euler angles does not in general undo a turn about
    // several axes. If the sole opens by 20 degrees, the hinge turns by -20 and the sole's net
    // turn is zero.
    const Vector3 lift = Engine::Transform::QuaternionToEuler(glm::inverse(soleHinge.OpenRotation()));
    // Both bodies' soles are turned, so the pose is the same whichever of the two is showing.
    const std::vector<HingeClips::Hinge> hinges = {{"SoleHinge", lift},
                                                   {"SoleHinge/Upper/PaintBody/Sole", open},
                                                   {"SoleHinge/Upper/ClearBody/Sole", open}};
    // Rests with the sole on, unlike the trainer, which rests torn; "BrokeSole" is what opens it.
    view.animator = &object->AddComponent<Engine::Animator>(
        HingeClips::Controller("NikeAir", HingeClips::Pose("SoleOn", hinges, false),
                               {HingeClips::Swing("BrokeSole", hinges, true, 0.5f),
                                HingeClips::Swing("FixSole", hinges, false, 0.6f, "FixSoleComplete")}));
    return root;
}

Engine::SceneObject* AirJordanTemplate::Build(Engine::Transform* parent)
{
    const ShoeModel& model = ShoeCatalog::HighTop();
    auto* root = Engine::SceneObject::Create(Name, parent);
    Engine::SceneObject* object = nullptr;
    auto& view = Root<Game::Units::AirJordanView>(*root, model, object);
    Engine::Transform& at = object->GetTransform();
    const ShoeBodies::Body broken = ShoeBodies::Broken(at, model);
    const ShoeBodies::Body foam = ShoeBodies::Foam(at, model);
    const ShoeBodies::Body water = ShoeBodies::Water(at, model);
    // There is no paint body here, so no texture is passed and the finished shoe shows the clean
    // look.
    const ShoeBodies::Body clear = ShoeBodies::Clear(at, model, ShoeLook::Clean, nullptr);
    view.brokenBody = broken.object;
    view.foamBody = foam.object;
    view.waterBody = water.object;
    view.clearBody = clear.object;
    view.progressProviders = {foam.meter, water.meter};
    // Uses the look point and not HintPoint, so this model needs no seam.
    view.Touchable = &TemplateKit::Point("Touchable", &at, model.lookAt).GetTransform();
    // Nothing on this shoe swings: the resting pose has no hinges and there are no further clips.
    view.animator = &object->AddComponent<Engine::Animator>(
        HingeClips::Controller("AirJordan", HingeClips::Pose("Idle", {}, false), {}));
    return root;
}

} // namespace Content
