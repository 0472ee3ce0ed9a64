/*
 * Simulates particles on the CPU and turns them into camera-facing quads in a child object's mesh.
 * While enabled, a system holds two frame handlers: the Animate one runs Simulate, which ages,
 * moves and removes particles and then spawns those due in the elapsed span; the EndOfFrame one
 * runs RebuildMesh, which turns the particle list into vertices. Awake has to create the mesh and
 * the child first, otherwise RebuildMesh returns without doing anything. Each system has its own
 * generator, seeded by default from a run seed and a creation counter shared by the whole process.
 */
#include "Engine/Particles/ParticleSystem.h"

#include "Engine/Core/DeferredLifecycle.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Engine
{
namespace
{
// Floor for the cycle length; it also keeps EmitBursts from dividing by a zero duration.
constexpr float MinDuration = 0.05f;

struct SeedState
{
    std::uint32_t runSeed = 0;
    std::uint64_t created = 0;
};

SeedState& Seeds()
{
    static SeedState state;
    return state;
}

// The multiplication makes the order of the arguments count, so (1, 2) and (2, 1) give different
// seeds; NextBits then scatters neighbouring inputs.
std::uint64_t Mix(std::uint64_t a, std::uint64_t b)
{
    return ParticleRandom(a * 0x9E3779B97F4A7C15ull ^ b).NextBits();
}

// A round dot with a soft rim, shared by the systems that use the default material.
std::shared_ptr<Texture2D> DotTexture()
{
    // Held weakly, so the cache does not keep the texture alive: once its last owner lets go, the
    // next call generates it again.
    static std::weak_ptr<Texture2D> cached;
    if (auto texture = cached.lock())
        return texture;
    constexpr int Size = 64;
    auto texture = std::make_shared<Texture2D>(Size, Size, Color32{255, 255, 255, 0});
    texture->name = "Particle dot";
    for (int y = 0; y < Size; ++y)
    {
        for (int x = 0; x < Size; ++x)
        {
            // Sampling at pixel centres keeps the dot symmetric: x = 0 maps to about -0.984 and x
            // = 63 to 0.984.
            const float dx = (static_cast<float>(x) + 0.5f) / Size * 2.0f - 1.0f;
            const float dy = (static_cast<float>(y) + 0.5f) / Size * 2.0f - 1.0f;
            const float r = std::sqrt(dx * dx + dy * dy);
            // Opaque up to r = 0.55 and gone at r = 1; the smoothstep below flattens the slope at
            // both ends so that neither edge shows.
            const float falloff = Math::Clamp01((1.0f - r) / 0.45f);
            const float alpha = falloff * falloff * (3.0f - 2.0f * falloff);
            texture->SetPixel(x, y, {255, 255, 255, static_cast<std::uint8_t>(std::lround(alpha * 255.0f))});
        }
    }
    cached = texture;
    return texture;
}

Color Lerp(const Color& a, const Color& b, float t)
{
    return {Math::Lerp(a.r, b.r, t), Math::Lerp(a.g, b.g, t), Math::Lerp(a.b, b.b, t),
            Math::Lerp(a.a, b.a, t)};
}

Color Multiply(const Color& a, const Color& b)
{
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}
} // namespace

// One number drives all four channels, so the result lies on the line between the two colours.
// Equal bounds draw no number, so making a range constant shifts the later picks.
Color MinMaxColor::Pick(ParticleRandom& random) const
{
    return min == max ? min : Lerp(min, max, random.Next01());
}

ParticleSystem::ParticleSystem() : random_(Mix(Seeds().runSeed, ++Seeds().created)), dot_(DotTexture()) {}

ParticleSystem::~ParticleSystem()
{
    RemoveFrameHandlers();
}

// Restarting the counter makes the same creation order give the same seeds again. Systems that
// already exist keep their generators.
void ParticleSystem::SetRunSeed(std::uint32_t seed)
{
    Seeds().runSeed = seed;
    Seeds().created = 0;
}

void ParticleSystem::Awake()
{
    // The child must stay unmoved relative to this object, because RebuildMesh uses its matrix as
    // the simulation space.
    SceneObject* child = SceneObject::Create("Particles", &GetTransform());
    child->SetLayer(GetSceneObject().Layer());
    mesh_ = std::make_shared<Mesh>();
    mesh_->name = Name() + " particles";
    child->AddComponent<MeshFilter>(mesh_);
    auto material = std::make_shared<Material>();
    material->name = "Particles";
    material->shading = ShadingModel::Unlit;
    material->transparent = true;
    material->twoSided = true;
    material->mainTexture = dot_;
    child->AddComponent<MeshRenderer>(std::move(material));
    billboards_ = child;
}

// Null when there is no billboard child, as before Awake.
MeshRenderer* ParticleSystem::Renderer() const
{
    SceneObject* child = billboards_.Get();
    return child ? child->GetComponent<MeshRenderer>() : nullptr;
}

void ParticleSystem::OnEnable()
{
    auto& runtime = Runtime::Current();
    simulateHandler_ = runtime.AddFrameHandler(FramePhase::Animate, [this] { Simulate(Time::DeltaTime()); });
    // Billboards face the camera where it ends up this frame, after the late updates.
    meshHandler_ = runtime.AddFrameHandler(FramePhase::EndOfFrame, [this] { RebuildMesh(); });
    // Only a request, which the next Simulate turns into Play. It is set on each enable, so a
    // system switched off and on again starts over.
    playPending_ = main.playOnAwake;
}

void ParticleSystem::OnDisable()
{
    RemoveFrameHandlers();
    Stop(ParticleStopBehavior::StopEmittingAndClear);
    // The frame handler is already gone, so the mesh is emptied here; otherwise the old quads
    // would still be in it.
    RebuildMesh();
}

void ParticleSystem::OnDestroy()
{
    if (SceneObject* child = billboards_.Get())
        Object::Destroy(child);
}

// The handlers capture this and must not outlive the system. Both OnDisable and the destructor
// come here, and the zeroed ids turn the second call into a no-op.
void ParticleSystem::RemoveFrameHandlers()
{
    if (Runtime::Exists())
        for (Runtime::HandlerId id : {simulateHandler_, meshHandler_})
            if (id != 0)
                Runtime::Current().RemoveFrameHandler(id);
    simulateHandler_ = 0;
    meshHandler_ = 0;
}

void ParticleSystem::Play()
{
    playPending_ = false;
    // Tests emitting_ rather than playing_, so a stopped system can start again while its last
    // particles finish.
    if (emitting_)
        return;
    Restart();
}

void ParticleSystem::Restart()
{
    elapsed_ = 0.0;
    rateCarry_ = 0.0;
    // Lets the first span include its own start, without which a burst at time 0 would be missed.
    includeStart_ = true;
    emitting_ = true;
    playing_ = true;
    if (!useAutoRandomSeed)
        random_ = ParticleRandom(Mix(randomSeed, 0));
}

void ParticleSystem::Stop(ParticleStopBehavior behavior)
{
    playPending_ = false;
    emitting_ = false;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear)
        particles_.clear();
    // Stays true while particles remain, because Simulate does nothing once playing_ is false and
    // they would freeze.
    playing_ = !particles_.empty();
}

void ParticleSystem::Clear()
{
    particles_.clear();
    playing_ = emitting_;
}

void ParticleSystem::Emit(int count)
{
    for (int i = 0; i < count; ++i)
        Spawn(0.0f);
    // Makes Simulate advance these particles on a system that is not emitting. The cap in Spawn
    // may have refused them all, hence the check.
    playing_ = playing_ || !particles_.empty();
}

void ParticleSystem::Simulate(float seconds)
{
    // Comes before the test of the step, so a pending play begins even when the delta time is
    // zero.
    if (playPending_)
        Play();
    // Written as a negation so that a NaN step is rejected too.
    if (!(seconds > 0.0f) || !playing_)
        return;
    const Vector3 gravity = SimulationGravity();
    for (Particle& particle : particles_)
    {
        particle.age += seconds;
        if (particle.age < particle.lifetime)
            Move(particle, seconds, gravity);
    }
    // Removing the dead before emitting frees their places under maxParticles. New particles come
    // after the loop above because Spawn already advances them to the end of the span.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    const double from = elapsed_;
    const double to = elapsed_ + seconds;
    if (emitting_)
    {
        EmitRate(from, to);
        EmitBursts(from, to);
    }
    elapsed_ = to;
    includeStart_ = false;
    if (emitting_ && !main.looping && elapsed_ >= std::max(main.duration, MinDuration))
        emitting_ = false;
    playing_ = emitting_ || !particles_.empty();
    // Reached only by a system that was playing when this step began, so one that has not started
    // yet is not destroyed.
    if (!playing_ && destroyWhenDone)
        Object::Destroy(&GetSceneObject());
}

// The returned system goes away with its object when the effect ends, so callers should not hold
// on to the reference.
ParticleSystem& ParticleSystem::PlayBurst(Vector3 position, int count,
                                          const std::function<void(ParticleSystem&)>& configure,
                                          Transform* parent)
{
    ParticleSystem* system = nullptr;
    {
        // Wakes (and so plays) only once configured.
        DeferredLifecycle defer;
        SceneObject* object = SceneObject::Create("Burst", parent);
        object->GetTransform().SetPosition(position);
        system = &object->AddComponent<ParticleSystem>();
        system->main.looping = false;
        system->main.duration = MinDuration;
        system->emission.rateOverTime = 0.0f;
        system->emission.bursts = {{0.0f, count, 1, 0.0f}};
        system->destroyWhenDone = true;
        // Runs after the defaults above, so it can override any of them.
        if (configure)
            configure(*system);
    }
    return *system;
}

void ParticleSystem::EmitRate(double from, double to)
{
    const double rate = std::max(0.0f, emission.rateOverTime);
    if (rate <= 0.0)
        return;
    // A step that overshoots the end of a one-shot system emits only for the part before the end.
    const double end =
        main.looping ? to : std::min(to, static_cast<double>(std::max(main.duration, MinDuration)));
    if (end <= from)
        return;
    // Particle j of this span is due when the accrued amount reaches j; it has then lived
    // for the rest of the span.
    const double total = rateCarry_ + rate * (end - from);
    // With rate 10, carry 0.5 and a span from 1.0 to 1.2, the total is 2.5: two particles, due at
    // 1.05 and 1.15, spawn with ages 0.15 and 0.05, and 0.5 is carried on.
    const auto count = static_cast<long long>(std::floor(total));
    for (long long j = 1; j <= count; ++j)
    {
        const double due = from + (static_cast<double>(j) - rateCarry_) / rate;
        Spawn(static_cast<float>(to - due));
    }
    rateCarry_ = total - static_cast<double>(count);
}

void ParticleSystem::EmitBursts(double from, double to)
{
    if (emission.bursts.empty())
        return;
    const double duration = std::max(main.duration, MinDuration);
    // Spans exclude their start and include their end, so a burst falling exactly between two
    // steps fires once.
    auto due = [&](double at) { return (includeStart_ ? at >= from : at > from) && at <= to; };
    // Searches one cycle more on each side as a margin for rounding, and leaves the decision to
    // due(). With duration 5 and a span from 4.9 to 5.1, cycles 0 to 2 are tried, and a burst at
    // time 0 fires from cycle 1 with age 0.1.
    const double firstCycle = main.looping ? std::max(0.0, std::floor(from / duration) - 1.0) : 0.0;
    const double lastCycle = main.looping ? std::floor(to / duration) + 1.0 : 0.0;
    for (double cycle = firstCycle; cycle <= lastCycle; cycle += 1.0)
    {
        for (const ParticleBurst& burst : emission.bursts)
        {
            for (int repeat = 0; repeat < std::max(1, burst.cycles); ++repeat)
            {
                const double offset =
                    static_cast<double>(burst.time) + repeat * static_cast<double>(burst.interval);
                // Repeats that would run past the end of the cycle are dropped, not carried into
                // the next one.
                if (offset < 0.0 || offset > duration)
                    continue;
                const double at = cycle * duration + offset;
                if (!due(at))
                    continue;
                for (int i = 0; i < burst.count; ++i)
                    Spawn(static_cast<float>(to - at));
            }
        }
    }
}

void ParticleSystem::Spawn(float age)
{
    // The picks happen whether or not the particle survives, so the sequence does not depend
    // on the particle cap.
    const float azimuth = random_.Next01() * 2.0f * Math::Pi;
    // The square root spreads the points evenly over the disc's area: a quarter of the draws land
    // within half the radius, which holds a quarter of the area.
    const float spread = std::sqrt(random_.Next01());
    // Replaces spread for the direction when the radius is zero. It is drawn either way, so
    // changing the radius does not shift the sequence.
    const float spreadNoDisc = std::sqrt(random_.Next01());
    Particle particle;
    // The order of these picks is part of what a seed means; reordering them changes every seeded
    // effect.
    particle.lifetime = main.startLifetime.Pick(random_);
    const float speed = main.startSpeed.Pick(random_);
    particle.startSize = main.startSize.Pick(random_);
    particle.startColor = main.startColor.Pick(random_);
    // Also refuses a particle that would have died within the span. With an age of zero or more,
    // this keeps out lifetimes of zero, by which ColorOf and SizeOf would divide.
    if (static_cast<int>(particles_.size()) >= main.maxParticles || age >= particle.lifetime)
        return;

    Vector3 position(0.0f);
    Vector3 direction(0.0f, 0.0f, 1.0f);
    if (shape.enabled)
    {
        const float radius = std::max(0.0f, shape.radius);
        const Vector2 around(std::cos(azimuth), std::sin(azimuth));
        position = Vector3(around * (radius * spread), 0.0f);
        // Toward the rim the directions open up to the cone's angle, as a cone of rays would.
        const float polar =
            std::clamp(shape.angle, 0.0f, 90.0f) * Math::Deg2Rad * (radius > 0.0f ? spread : spreadNoDisc);
        // With an angle of 25 degrees, a particle halfway to the rim leaves at 12.5 degrees from
        // the axis.
        direction = Vector3(around * std::sin(polar), std::cos(polar));
    }
    if (main.simulationSpace == ParticleSimulationSpace::World)
    {
        // Converted once, at birth, so later movement of the object leaves the particle where it
        // is.
        position = GetTransform().TransformPoint(position);
        direction = GetTransform().TransformDirection(direction);
    }
    particle.position = position;
    particle.velocity = direction * speed;
    particle.age = age;
    // Catches up on the time already lived, so particles born in one step are spread along their
    // paths instead of bunched at the emitter.
    Move(particle, age, SimulationGravity());
    particles_.push_back(particle);
}

void ParticleSystem::Move(Particle& particle, float seconds, Vector3 gravity) const
{
    // Exact for a constant acceleration, so the path does not depend on the frame rate.
    particle.position += particle.velocity * seconds + gravity * (0.5f * seconds * seconds);
    // Follows the position, which needs the velocity from the start of the step. From rest under
    // -10, two steps of 0.5 reach -1.25 and then -5, as one step of 1 does.
    particle.velocity += gravity * seconds;
}

Vector3 ParticleSystem::SimulationGravity() const
{
    const Vector3 gravity = Physics::Gravity() * main.gravityModifier;
    if (main.simulationSpace == ParticleSimulationSpace::World)
        return gravity;
    // Turned into the object's axes, so particles in local space still fall along world gravity
    // when the object is rotated.
    return GetTransform().InverseTransformDirection(gravity);
}

Color ParticleSystem::ColorOf(const Particle& particle) const
{
    if (!colorOverLifetime.enabled)
        return particle.startColor;
    const float t = Math::Clamp01(particle.age / particle.lifetime);
    return Multiply(particle.startColor, Lerp(colorOverLifetime.start, colorOverLifetime.end, t));
}

float ParticleSystem::SizeOf(const Particle& particle) const
{
    if (!sizeOverLifetime.enabled)
        return particle.startSize;
    const float t = Math::Clamp01(particle.age / particle.lifetime);
    return particle.startSize * Math::Lerp(sizeOverLifetime.start, sizeOverLifetime.end, t);
}

void ParticleSystem::RebuildMesh()
{
    SceneObject* child = billboards_.Get();
    if (!mesh_ || !child)
        return;
    Mesh& mesh = *mesh_;
    mesh.vertices.clear();
    mesh.colors.clear();
    mesh.uv[0].clear();

    const Matrix4x4 toWorld = child->GetTransform().LocalToWorldMatrix();
    const glm::mat3 linear(toWorld);
    // A flattened transform has no inverse, so the mesh is left empty.
    const bool drawable = !particles_.empty() && std::abs(glm::determinant(linear)) > 1e-12f;
    if (drawable)
    {
        // Quads are built in world space around each particle, then taken into the child's
        // space, so their size and facing ignore the object's rotation and scale.
        const Matrix4x4 toMesh = glm::inverse(toWorld);
        const glm::mat3 toMeshLinear(toMesh);
        const Camera* camera = Camera::Main();
        const Quaternion facing =
            camera ? camera->GetTransform().Rotation() : Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
        const Vector3 right = toMeshLinear * (facing * Vector3(1, 0, 0));
        const Vector3 up = toMeshLinear * (facing * Vector3(0, 1, 0));
        // Stays in world space, unlike right and up, because the depths below are measured there.
        const Vector3 forward = facing * Vector3(0, 0, 1);
        const bool local = main.simulationSpace == ParticleSimulationSpace::Local;
        // The simulation space is the system's object; the child sits at its origin.
        const Matrix4x4 simulationToWorld = local ? toWorld : Matrix4x4(1.0f);

        // Back to front along the view direction, for blending.
        drawOrder_.resize(particles_.size());
        std::iota(drawOrder_.begin(), drawOrder_.end(), 0u);
        std::vector<float>& depth = drawDepth_;
        depth.resize(particles_.size());
        for (std::size_t i = 0; i < particles_.size(); ++i)
            depth[i] = glm::dot(Vector3(simulationToWorld * Vector4(particles_[i].position, 1.0f)), forward);
        // Sorts indices, so particles_ keeps its own order; the stable sort keeps particles of
        // equal depth from swapping between frames.
        std::stable_sort(drawOrder_.begin(), drawOrder_.end(),
                         [&depth](std::uint32_t a, std::uint32_t b) { return depth[a] > depth[b]; });

        mesh.vertices.reserve(particles_.size() * 4);
        for (const std::uint32_t index : drawOrder_)
        {
            const Particle& p = particles_[index];
            const Vector3 centre = local ? p.position : Vector3(toMesh * Vector4(p.position, 1.0f));
            const float half = SizeOf(p) * 0.5f;
            const Vector3 r = right * half;
            const Vector3 u = up * half;
            // Clockwise as seen from the camera: bottom-left, top-left, top-right, bottom-right.
            mesh.vertices.insert(mesh.vertices.end(),
                                 {centre - r - u, centre - r + u, centre + r + u, centre + r - u});
            const Color color = ColorOf(p);
            mesh.colors.insert(mesh.colors.end(), {color, color, color, color});
            mesh.uv[0].insert(mesh.uv[0].end(), {Vector4(0, 0, 0, 0), Vector4(0, 1, 0, 0),
                                                 Vector4(1, 1, 0, 0), Vector4(1, 0, 0, 0)});
        }
    }
    const std::size_t quads = mesh.vertices.size() / 4;
    // The indices depend only on the number of quads, so they are rebuilt only when it changes.
    // Quad 1 gets 4, 5, 6, 4, 6, 7.
    if (mesh.GetTriangles().size() != quads * 6)
    {
        std::vector<std::uint32_t> indices;
        indices.reserve(quads * 6);
        for (std::uint32_t q = 0; q < quads; ++q)
            for (const std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u})
                indices.push_back(q * 4 + corner);
        mesh.SetTriangles(std::move(indices));
    }
    // The arrays were filled directly through the mesh's members, so the bounds and the modified
    // mark are brought up to date here.
    mesh.RecalculateBounds();
    mesh.MarkModified();
}

} // namespace Engine
