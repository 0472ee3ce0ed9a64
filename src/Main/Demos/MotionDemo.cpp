// `cobbler --demo motion`: everything that moves. Tween sequences hop three blocks, a path
// animation flies a comet with a particle trail around the stage, an animator opens and closes
// a chest on a trigger and its clip's events (logged) throw confetti, and a fountain runs
// on gravity.
#include "Engine/Animation/AnimationEventReceiver.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Primitives.h"
#include "Engine/Tweening/PathAnimation.h"
#include "Engine/Tweening/Tweens.h"
#include "Main/Demos/DemoRegistry.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace Engine;
using Tweening::Ease;
using Tweening::Tweens;

// Counts for the closing log line. One full opening adds two events, lid open and lid closed, but
// a single open.
struct Tally
{
    int events = 0;
    int opens = 0;
};
Tally tally;

// Makes a new material per call, so a later change to one object's colour leaves the others alone.
std::shared_ptr<Material> Lit(Color color)
{
    auto material = std::make_shared<Material>();
    material->color = color;
    return material;
}

// The position is local to the parent, or a world position when there is none.
SceneObject& Place(const char* name, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material,
                   Vector3 position, Transform* parent = nullptr)
{
    SceneObject* object = SceneObject::Create(name, parent);
    object->AddComponent<MeshFilter>(std::move(mesh));
    object->AddComponent<MeshRenderer>(std::move(material));
    object->GetTransform().SetLocalPosition(position);
    return *object;
}

// Hops, turns and squashes its block, then starts over: one sequence per round.
void Hop(Ref<Transform> block, float delay)
{
    // Looked up again at the start of every round, so the chain of hops ends quietly once the
    // block is gone.
    Transform* t = block.Get();
    if (!t)
        return;
    // Each round ends by moving back to this point, so the next one reads the same rest position
    // and the block does not wander.
    const Vector3 rest = t->LocalPosition();
    // The turn is counted from the present angle, a quarter turn more per round: a block standing
    // at 20 degrees heads for 110.
    const Vector3 turned = t->LocalEulerAngles() + Vector3(0, 90, 0);
    Engine::Tweening::Sequence hop = Tweens::CreateSequence();
    // A squash first, then the rise with a stretch and the turn beside it, then the fall with the
    // scale going back to 1, and a pause. The rise slows towards its top and the fall speeds up,
    // which makes the hop look like a throw under gravity.
    hop.SetDelay(delay)
        .Append(Tweens::Scale(block, {1.25f, 0.7f, 1.25f}, 0.18f).SetEase(Ease::OutQuad))
        .Append(Tweens::LocalMove(block, rest + Vector3(0, 0.9f, 0), 0.4f).SetEase(Ease::OutQuad))
        .Join(Tweens::Scale(block, {0.85f, 1.2f, 0.85f}, 0.2f))
        .Join(Tweens::LocalRotate(block, turned, 0.55f).SetEase(Ease::InOutCubic))
        .Append(Tweens::LocalMove(block, rest, 0.35f).SetEase(Ease::InQuad))
        .Join(Tweens::Scale(block, 1.0f, 0.35f).SetEase(Ease::OutBack))
        .AppendInterval(0.6f)
        .SetTarget(t);
    // Captures the reference rather than the raw pointer, which could be stale by then. Later
    // rounds need no delay: they all last the same time, so the blocks keep the stagger of the
    // first round.
    hop.OnComplete().Add([block] { Hop(block, 0.0f); });
}

// The chest's clips: an idle breath, and the lid opening and closing with events on the way.
std::shared_ptr<AnimatorController> ChestController()
{
    // The names given to Curves here and below match the objects made in BuildChest, so a rename
    // has to be made in both places.
    auto idle = std::make_shared<AnimationClip>("Idle");
    idle->SetLooping(true);
    TransformCurves& breathe = idle->Curves("Body");
    breathe.scale.AddKey(0.0f, {1.0f, 1.0f, 1.0f}, Interpolation::Smooth);
    breathe.scale.AddKey(0.9f, {1.03f, 0.96f, 1.03f}, Interpolation::Smooth);
    // The same scale as the first key, so the loop starts over without a jump.
    breathe.scale.AddKey(1.8f, {1.0f, 1.0f, 1.0f}, Interpolation::Smooth);
    // Idle also states the lid as shut and the gem as hidden, the same state the opening clip ends
    // in, so going from one clip to the other shows no jump.
    idle->Curves("Lid").rotation.AddEulerKey(0.0f, {0, 0, 0});
    idle->Curves("Gem").active.AddKey(0.0f, false);

    auto open = std::make_shared<AnimationClip>("Open");
    TransformCurves& lid = open->Curves("Lid");
    lid.rotation.AddEulerKey(0.0f, {0, 0, 0}, Interpolation::Smooth);
    lid.rotation.AddEulerKey(0.55f, {115, 0, 0}, Interpolation::Smooth);
    // Repeats the value of the key before it, which holds the lid up for one second before it
    // closes.
    lid.rotation.AddEulerKey(1.55f, {115, 0, 0}, Interpolation::Smooth);
    lid.rotation.AddEulerKey(2.0f, {0, 0, 0});
    TransformCurves& gem = open->Curves("Gem");
    gem.active.AddKey(0.0f, false);
    // The gem appears while the lid is still on its way up and goes at 1.75, before the lid is
    // down at 2.0. Its position keys begin and end at the same low point, so it is inside the
    // chest both times it switches.
    gem.active.AddKey(0.35f, true);
    gem.active.AddKey(1.75f, false);
    gem.position.AddKey(0.35f, {0, 0.2f, 0}, Interpolation::Smooth);
    gem.position.AddKey(0.9f, {0, 0.95f, 0}, Interpolation::Smooth);
    gem.position.AddKey(1.75f, {0, 0.2f, 0});
    gem.rotation.AddEulerKey(0.35f, {0, 0, 0});
    gem.rotation.AddEulerKey(1.75f, {0, 360, 0});
    // Comes a tenth of a second before the lid reaches its full angle at 0.55, so the confetti
    // leaves while the lid is still rising.
    open->AddEvent(0.45f, "LidOpen");
    open->AddEvent(2.0f, "LidClosed");

    auto controller = std::make_shared<AnimatorController>("Chest");
    controller->AddState("Idle", idle);
    controller->AddState("Open", open);
    // The last argument is the trigger, the same name ChestKnocker sets; the one before it is the
    // state. The way back to Idle needs no trigger.
    controller->AddTransition("Idle", "Open", "Open");
    controller->AddExitTransition("Open", "Idle");
    return controller;
}

// Answers the chest's events: logs them and throws confetti when the lid is up.
class ChestEvents : public Component, public AnimationEventReceiver
{
public:
    explicit ChestEvents(ParticleSystem& confetti) : confetti_(&confetti)
    {
        // Handlers are found by name, so these strings must match the ones given to AddEvent in
        // the opening clip.
        OnAnimationEvent("LidOpen",
                         [this](const AnimationEvent& e)
                         {
                             Report(e);
                             ++tally.opens;
                             if (ParticleSystem* burst = confetti_.Get())
                                 burst->Emit(60);
                         });
        OnAnimationEvent("LidClosed", [](const AnimationEvent& e) { Report(e); });
    }

private:
    // Static, so the lid-closed handler can use it without capturing the object. It counts every
    // event it logs, which keeps the tally and the log in step.
    static void Report(const AnimationEvent& e)
    {
        ++tally.events;
        Log::Info("motion demo: animation event " + e.functionName + " at frame " +
                  std::to_string(Time::FrameCount()));
    }

    // A checked reference rather than a pointer, since the confetti lives on another scene object;
    // if it has gone, the event is still logged and counted and just the burst is left out.
    Ref<ParticleSystem> confetti_;
};

// Sets the chest's trigger every few seconds.
class ChestKnocker : public Component
{
public:
    void Update() override
    {
        wait_ -= Time::DeltaTime();
        if (wait_ > 0.0f)
            return;
        // Added rather than assigned, so that a late frame does not shift the rhythm: a wait of
        // -0.01 becomes 3.19, not 3.2. The interval is longer than the opening clip's 2.0 seconds,
        // which lets the chest close before the next knock.
        wait_ += 3.2f;
        // Needs an Animator on the same scene object, which BuildChest adds.
        GetSceneObject().GetComponent<Animator>()->SetTrigger("Open");
    }

private:
    float wait_ = 0.4f;
};

void BuildTweenBlocks()
{
    const Color colors[] = {{1.0f, 0.55f, 0.42f}, {1.0f, 0.8f, 0.35f}, {0.42f, 0.76f, 0.7f}};
    for (int i = 0; i < 3; ++i)
    {
        // The three blocks stand at x = -1.1, 0 and 1.1.
        const Vector3 at(-1.1f + 1.1f * static_cast<float>(i), 0.2f, -1.45f);
        SceneObject& block = Place("Block", Primitives::Cube(0.4f), Lit(colors[i]), at);
        block.GetTransform().SetLocalEulerAngles({0, 20.0f * static_cast<float>(i), 0});
        // Called last, because Hop reads the block's position and angles straight away. The delays
        // of 0, 0.25 and 0.5 seconds make the blocks hop one after another.
        Hop(&block.GetTransform(), 0.25f * static_cast<float>(i));
    }
}

void BuildComet()
{
    auto glow = std::make_shared<Material>();
    glow->shading = ShadingModel::Unlit;
    glow->color = {1.0f, 0.95f, 0.75f};
    // Starts at the last waypoint of the path, so the flight is a closed round and the restart on
    // completion shows no jump.
    SceneObject& comet = Place("Comet", Primitives::Sphere(0.13f, 24, 12), glow, {1.9f, 1.6f, 0.0f});
    auto& path = comet.AddComponent<Tweening::PathAnimation>();
    path.options.type = Tweening::PathType::CatmullRom;
    path.duration = 5.0f;
    path.ease = Ease::Linear;
    path.options.lookAhead = 0.02f;
    path.options.waypoints = {{0.9f, 3.4f, 2.0f},   {-1.0f, 3.0f, 1.8f}, {-1.9f, 2.0f, 0.3f},
                              {-1.0f, 1.3f, -1.6f}, {0.9f, 1.4f, -1.5f}, {1.9f, 1.6f, 0.0f}};
    // The callback runs long after this function has returned, so it keeps a reference it can
    // check instead of the local one.
    Ref<Tweening::PathAnimation> handle(&path);
    path.OnComplete.Add(
        [handle]
        {
            if (auto* p = handle.Get())
                p->Restart();
        });

    SceneObject* trailObject = SceneObject::Create("Trail", &comet.GetTransform());
    auto& trail = trailObject->AddComponent<ParticleSystem>();
    // The emitter rides on the comet, but particles simulated in world space stay where they were
    // let go; in local space they would travel along and leave no trail.
    trail.main.simulationSpace = ParticleSimulationSpace::World;
    trail.main.startLifetime = {0.5f, 0.9f};
    trail.main.startSpeed = {0.05f, 0.25f};
    trail.main.startSize = {0.12f, 0.22f};
    trail.main.startColor = {Color(1.0f, 0.86f, 0.45f, 0.9f), Color(1.0f, 0.55f, 0.35f, 0.9f)};
    trail.emission.rateOverTime = 70.0f;
    trail.shape.radius = 0.05f;
    trail.shape.angle = 60.0f;
    trail.colorOverLifetime.enabled = true;
    trail.sizeOverLifetime.enabled = true;
    trail.sizeOverLifetime.end = 0.2f;
}

// Body, Lid and Gem are direct children of the chest, which carries the animator, and bear the
// names that the clips address.
void BuildChest()
{
    SceneObject* chest = SceneObject::Create("Chest");
    chest->GetTransform().SetPosition({-0.55f, 0.0f, 0.85f});
    chest->GetTransform().SetEulerAngles({0, -20, 0});
    Transform* root = &chest->GetTransform();

    SceneObject& body =
        Place("Body", Primitives::Cube(1.0f), Lit({0.62f, 0.45f, 0.82f}), {0, 0.35f, 0}, root);
    body.GetTransform().SetLocalScale({1.2f, 0.7f, 0.8f});
    // The lid turns about its back edge: a pivot there, the slab in front of it.
    SceneObject* lid = SceneObject::Create("Lid", root);
    // Half of the body's 0.8 depth, which puts the pivot on its back edge; the slab's -0.4 brings
    // it back over the body. The clip turns the pivot, so the slab swings instead of spinning
    // about its own middle.
    lid->GetTransform().SetLocalPosition({0, 0.72f, 0.4f});
    SceneObject& slab = Place("Slab", Primitives::Cube(1.0f), Lit({0.78f, 0.62f, 0.95f}), {0, 0.06f, -0.4f},
                              &lid->GetTransform());
    slab.GetTransform().SetLocalScale({1.26f, 0.12f, 0.86f});
    auto gemMaterial = Lit({1.0f, 0.85f, 0.3f});
    SceneObject& gem = Place("Gem", Primitives::Sphere(0.16f, 24, 12), gemMaterial, {0, 0.2f, 0}, root);
    // Hidden until the opening clip switches it on.
    gem.SetActive(false);

    SceneObject* confettiObject = SceneObject::Create("Confetti", root);
    confettiObject->GetTransform().SetLocalPosition({0, 0.8f, 0});
    // Tips the local z axis from level to straight up.
    confettiObject->GetTransform().SetLocalEulerAngles({-90, 0, 0});
    auto& confetti = confettiObject->AddComponent<ParticleSystem>();
    // Nothing is thrown by itself: the particles come from the burst that ChestEvents emits when
    // the lid opens.
    confetti.main.playOnAwake = false;
    confetti.main.simulationSpace = ParticleSimulationSpace::World;
    confetti.main.startLifetime = {1.2f, 1.8f};
    confetti.main.startSpeed = {2.5f, 4.5f};
    confetti.main.startSize = {0.08f, 0.16f};
    confetti.main.startColor = {Color(1.0f, 0.35f, 0.45f), Color(0.35f, 0.6f, 1.0f)};
    confetti.main.gravityModifier = 0.6f;
    confetti.shape.angle = 40.0f;
    confetti.shape.radius = 0.3f;
    confetti.colorOverLifetime.enabled = true;
    confetti.colorOverLifetime.end = {1.0f, 1.0f, 0.7f, 0.0f};

    chest->AddComponent<ChestEvents>(confetti);
    chest->AddComponent<Animator>(ChestController());
    // Sits on the same object as the animator, where its Update looks for it.
    chest->AddComponent<ChestKnocker>();
}

void BuildFountain()
{
    Place("Basin", Primitives::Cylinder(0.38f, 0.24f, 48), Lit({0.8f, 0.84f, 0.9f}), {1.25f, 0.12f, 0.9f});
    SceneObject* spout = SceneObject::Create("Fountain");
    spout->GetTransform().SetPosition({1.25f, 0.26f, 0.9f});
    spout->GetTransform().SetEulerAngles({-90, 0, 0});
    auto& water = spout->AddComponent<ParticleSystem>();
    water.main.startLifetime = {1.3f, 1.6f};
    water.main.startSpeed = {4.6f, 5.2f};
    water.main.startSize = {0.07f, 0.14f};
    water.main.startColor = {Color(0.55f, 0.85f, 1.0f, 0.85f), Color(0.3f, 0.6f, 1.0f, 0.85f)};
    water.main.gravityModifier = 0.75f;
    water.main.simulationSpace = ParticleSimulationSpace::World;
    // With lifetimes of 1.3 to 1.6 seconds this rate calls for roughly 290 to 350 live particles.
    water.emission.rateOverTime = 220.0f;
    water.shape.angle = 13.0f;
    water.shape.radius = 0.06f;
    water.colorOverLifetime.enabled = true;
    // Alpha falls to 0, so the drops fade out instead of vanishing at the end of their lives.
    water.colorOverLifetime.end = {0.9f, 0.97f, 1.0f, 0.0f};
    water.sizeOverLifetime.enabled = true;
    water.sizeOverLifetime.end = 0.6f;
}

void Start(Host::AppContext&)
{
    // Cleared here because the tally is global and would otherwise carry counts over from an
    // earlier start.
    tally = {};

    SceneObject* eye = SceneObject::Create("Main Camera");
    eye->SetTag(Camera::MainCameraTag);
    eye->GetTransform().SetPosition({0.0f, 6.6f, -10.0f});
    eye->GetTransform().LookAt({0.0f, 0.7f, 0.3f});
    eye->AddComponent<Camera>().fieldOfView = 40.0f;

    Place("Floor", Primitives::Cylinder(2.3f, 0.2f, 96), Lit({0.88f, 0.82f, 0.76f}), {0.0f, -0.1f, 0.1f});
    BuildTweenBlocks();
    BuildComet();
    BuildChest();
    BuildFountain();
}

void Stop()
{
    // Picks the singular for exactly 1, so 0 gives "0 chest openings" and 1 gives "1 chest
    // opening".
    const auto count = [](int n, const char* one, const char* many)
    { return std::to_string(n) + " " + (n == 1 ? one : many); };
    Log::Info("motion demo: " + count(tally.events, "animation event", "animation events") + ", " +
              count(tally.opens, "chest opening", "chest openings"));
}

const Demos::DemoRegistrar registrar{
    {"motion", "tween sequences, a path animation, an animator raising events, particles", Start, Stop}};
} // namespace
