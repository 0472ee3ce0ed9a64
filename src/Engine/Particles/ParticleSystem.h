#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Particles/ParticleRandom.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Engine
{

class Mesh;
class MeshRenderer;
class Texture2D;

// A value that is either constant or picked at random between two bounds per particle.
struct MinMaxFloat
{
    float min = 0.0f;
    float max = 0.0f;

    MinMaxFloat(float constant = 0.0f) : min(constant), max(constant) {}
    MinMaxFloat(float low, float high) : min(low), max(high) {}
    float Pick(ParticleRandom& random) const { return min == max ? min : random.Range(min, max); }
};

struct MinMaxColor
{
    Color min = Color::White();
    Color max = Color::White();

    MinMaxColor(Color constant = Color::White()) : min(constant), max(constant) {}
    MinMaxColor(Color low, Color high) : min(low), max(high) {}
    Color Pick(ParticleRandom& random) const;
};

// `count` particles at `time` into each cycle of the system, repeated `cycles` times
// `interval` seconds apart.
struct ParticleBurst
{
    float time = 0.0f;
    int count = 10;
    int cycles = 1;
    float interval = 0.01f;
};

enum class ParticleSimulationSpace
{
    Local, // particles move with the system's object
    World, // particles stay where they were emitted
};

enum class ParticleStopBehavior
{
    StopEmitting,         // living particles finish their lives
    StopEmittingAndClear, // and are removed at once
};

struct Particle
{
    Vector3 position{0.0f}; // in the simulation space
    Vector3 velocity{0.0f};
    float age = 0.0f;
    float lifetime = 1.0f;
    float startSize = 1.0f;
    Color startColor = Color::White();
};

// Emits, moves and draws particles. Particles leave a cone around the object's local +z
// axis, fall with gravity and are drawn as quads facing the main camera: a child object
// "Particles" carries the mesh rebuilt every frame, with an unlit, transparent material.
//
// Random picks are deterministic: the seed comes from the run seed (SetRunSeed) and the
// order in which systems are created, or from randomSeed when useAutoRandomSeed is off (then
// every Play replays the same picks).
class ParticleSystem : public Component
{
public:
    struct MainModule
    {
        float duration = 5.0f; // seconds of one emission cycle (at least 0.05)
        bool looping = true;
        // Plays from the first simulation after the system wakes, so code that has just added
        // it configures it first.
        bool playOnAwake = true;
        MinMaxFloat startLifetime{5.0f};
        MinMaxFloat startSpeed{5.0f};
        MinMaxFloat startSize{1.0f}; // world units across
        MinMaxColor startColor;
        float gravityModifier = 0.0f; // times Physics::Gravity()
        int maxParticles = 1000;
        ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    };

    struct EmissionModule
    {
        float rateOverTime = 10.0f; // particles per second
        std::vector<ParticleBurst> bursts;
    };

    // Emission from a disc of `radius` in the local xy plane; directions open up to `angle`
    // degrees from +z, more so toward the rim. Disabled: from the origin along +z.
    struct ShapeModule
    {
        bool enabled = true;
        float angle = 25.0f;
        float radius = 1.0f;
    };

    // Multiplies the start colour, from `start` at birth to `end` at death.
    struct ColorOverLifetimeModule
    {
        bool enabled = false;
        Color start = Color::White();
        Color end{1.0f, 1.0f, 1.0f, 0.0f};
    };

    struct SizeOverLifetimeModule
    {
        bool enabled = false;
        float start = 1.0f;
        float end = 0.0f;
    };

    ParticleSystem();
    ~ParticleSystem() override;

    MainModule main;
    EmissionModule emission;
    ShapeModule shape;
    ColorOverLifetimeModule colorOverLifetime;
    SizeOverLifetimeModule sizeOverLifetime;
    bool useAutoRandomSeed = true;
    std::uint32_t randomSeed = 0;
    // Destroys the system's object once it has stopped emitting and its last particle died.
    bool destroyWhenDone = false;

    // A one-shot effect in one call: a new object at `position` (world space, under `parent` when
    // given) whose system emits `count` particles at once, plays once and destroys its object when
    // done. `configure` sets the rest (speeds, colours, shape) before the system wakes.
    static ParticleSystem& PlayBurst(Vector3 position, int count,
                                     const std::function<void(ParticleSystem&)>& configure = {},
                                     Transform* parent = nullptr);

    // Starts emitting from the beginning of a cycle; does nothing while already playing. Play and
    // Stop take over from a play on awake that has not begun yet.
    void Play();
    void Stop(ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void Clear();
    // Emits `count` particles now, playing or not.
    void Emit(int count);

    // Emitting, or stopped with particles still alive.
    bool IsPlaying() const { return playing_; }
    bool IsEmitting() const { return emitting_; }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& Particles() const { return particles_; }
    // Seconds since Play.
    double Time() const { return elapsed_; }

    // One update of `seconds`: ageing, movement, then the emissions due in that span. The
    // frame loop calls it with the scaled delta time; tests may too.
    void Simulate(float seconds);

    // The billboard child's renderer, to change the material or texture.
    MeshRenderer* Renderer() const;
    // Rebuilds the billboards for the current camera; the frame loop does this before drawing.
    void RebuildMesh();

    static void SetRunSeed(std::uint32_t seed);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Restart();
    void EmitRate(double from, double to);
    void EmitBursts(double from, double to);
    void Spawn(float age);
    void Move(Particle& particle, float seconds, Vector3 gravity) const;
    Vector3 SimulationGravity() const;
    Color ColorOf(const Particle& particle) const;
    float SizeOf(const Particle& particle) const;
    void RemoveFrameHandlers();

    std::vector<Particle> particles_;
    ParticleRandom random_;
    bool playing_ = false;
    bool emitting_ = false;
    bool includeStart_ = true;
    bool playPending_ = false;
    double elapsed_ = 0.0;
    double rateCarry_ = 0.0; // the part of a particle the rate has accrued
    Ref<SceneObject> billboards_;
    std::shared_ptr<Mesh> mesh_;
    // Taken as the system is made: generating it when a system made hidden first shows would
    // stall that frame.
    std::shared_ptr<Texture2D> dot_;
    // Scratch of RebuildMesh, kept between frames so drawing does not allocate.
    std::vector<std::uint32_t> drawOrder_;
    std::vector<float> drawDepth_;
    Runtime::HandlerId simulateHandler_ = 0;
    Runtime::HandlerId meshHandler_ = 0;
};

} // namespace Engine
