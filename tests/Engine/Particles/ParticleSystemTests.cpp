/*
 * Steps a runtime by hand with chosen step lengths and checks the counts, ages, positions and
 * billboard meshes that particle systems produce. Tests build systems through a fixture helper
 * that silences the default emission, then switch on just the rate, burst or shape under test. The
 * runtime member drives time, so apart from direct calls such as Emit, Simulate, Stop and Clear,
 * particles appear, age and die when it is stepped. Settings that outlive a test, the run seed and
 * global gravity, have to be put back for the tests that follow.
 */
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/MeshRenderer.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

using Engine::ParticleSystem;
using Engine::SceneObject;
using Engine::Vector3;

namespace
{
class ParticleTest : public ::testing::Test
{
protected:
    // The run seed is static, so it outlives a test: the random-picks test leaves it at 8. Setting
    // it before each test keeps automatically seeded systems repeatable whatever ran earlier.
    void SetUp() override { ParticleSystem::SetRunSeed(1234); }

    // A system that emits only what a test asks for, with particles that live long.
    ParticleSystem& MakeSystem(const char* name = "fx")
    {
        // The scene object holds the component, so the returned reference is good only as long as
        // that object lives.
        SceneObject* object = SceneObject::Create(name);
        auto& system = object->AddComponent<ParticleSystem>();
        system.emission.rateOverTime = 0.0f;
        // 100 seconds outlasts the longest run here, so a count equals the births unless a test
        // shortens the lifetime.
        system.main.startLifetime = 100.0f;
        // Sets the length of one emission cycle. The burst counts below rest on the loop
        // restarting at 2.0.
        system.main.duration = 2.0f;
        return system;
    }

    void Run(float seconds, float step)
    {
        // Rounds rather than truncates: a quotient such as 0.5 / 0.1 that landed just under 5
        // would otherwise lose a whole step.
        const int steps = static_cast<int>(std::lround(seconds / step));
        for (int i = 0; i < steps; ++i)
            runtime.Step(step);
    }

    static const Engine::Mesh& MeshOf(const ParticleSystem& system)
    {
        // The mesh hangs on the renderer's object, which need not be the system's own, so its
        // vertices must be taken through the renderer's transform to reach world space.
        return *system.Renderer()->GetSceneObject().GetComponent<Engine::MeshFilter>()->GetMesh();
    }

    Engine::Runtime runtime;
};

// Adds the parameter through WithParamInterface because ParticleTest already derives from
// testing::Test; TestWithParam would bring in a second Test base.
class ParticleStepTest : public ParticleTest, public ::testing::WithParamInterface<float>
{
};
} // namespace

// Counts must not depend on the frame rate: small steps and one big step emit alike.
TEST_P(ParticleStepTest, RateAndBurstCountsAndLifetimes)
{
    const float step = GetParam();
    // At 10 per second births fall at 0.1, 0.2 and so on up to 2.5, which makes 25 with none
    // dying.
    auto& rate = MakeSystem("rate");
    rate.emission.rateOverTime = 10.0f;
    auto& shortLived = MakeSystem("short");
    shortLived.emission.rateOverTime = 10.0f;
    // Just off a multiple of the 0.1 birth spacing, so no particle sits on the edge of dying at
    // 2.5. The one born at 2.0 is 0.5 old and lives, the one born at 1.9 is 0.6 old and gone,
    // leaving six.
    shortLived.main.startLifetime = 0.55f;
    auto& bursts = MakeSystem("bursts");
    // A burst lists time, count, cycles and interval. The first gives 30 at 0; the second gives 5
    // at 1.0, 1.25 and 1.5, so 15. In the next loop the 30 come again at 2.0, while the repeat due
    // at 3.0 lies beyond the run.
    bursts.emission.bursts = {{0.0f, 30, 1, 0.0f}, {1.0f, 5, 3, 0.25f}};
    auto& once = MakeSystem("once");
    // Without looping, emission ends after the 2.0 duration with 30 + 15 particles. They live on
    // for 100 seconds, which is why the system still counts as playing though it no longer emits.
    once.main.looping = false;
    once.emission.bursts = bursts.emission.bursts;

    Run(2.5f, step);
    EXPECT_EQ(rate.ParticleCount(), 25);
    EXPECT_EQ(shortLived.ParticleCount(), 6); // born in (1.95, 2.5]
    for (const auto& p : shortLived.Particles())
        EXPECT_LT(p.age, 0.55f);
    EXPECT_EQ(bursts.ParticleCount(), 30 + 15 + 30); // the second cycle's start burst at 2.0
    EXPECT_EQ(once.ParticleCount(), 45);
    EXPECT_FALSE(once.IsEmitting());
    EXPECT_TRUE(once.IsPlaying());
}

// The steps take 160, 10 and 1 iterations to reach 2.5. All three are exact in binary, so summed
// time carries no rounding error that could push a birth or burst over a boundary.
INSTANTIATE_TEST_SUITE_P(Steps, ParticleStepTest, ::testing::Values(1.0f / 64.0f, 0.25f, 2.5f));

// Births at 0.25, 0.5, 0.75 and 1.0 leave these ages at the end of the step, oldest first.
// Quarters are exact in floating point, so the vectors can be compared with plain equality.
TEST_F(ParticleTest, OneBigStepSpreadsBirthsOverTheStep)
{
    auto& system = MakeSystem();
    system.emission.rateOverTime = 4.0f;
    system.main.startSpeed = 0.0f;
    runtime.Step(1.0f);
    std::vector<float> ages;
    for (const auto& p : system.Particles())
        ages.push_back(p.age);
    EXPECT_EQ(ages, (std::vector<float>{0.75f, 0.5f, 0.25f, 0.0f}));
}

TEST_F(ParticleTest, CapStopClearAndPlay)
{
    auto& system = MakeSystem();
    system.emission.rateOverTime = 1000.0f;
    // Half a second at 1000 per second asks for 500 births, so the cap decides the count. The
    // first 50 are born within 0.05 s and are at least 0.45 old here, so the 0.6 step below
    // carries them past their lifetime of 1.
    system.main.maxParticles = 50;
    system.main.startLifetime = 1.0f;
    runtime.Step(0.5f);
    EXPECT_EQ(system.ParticleCount(), 50);

    system.Stop();
    EXPECT_FALSE(system.IsEmitting());
    EXPECT_TRUE(system.IsPlaying()); // the living particles finish their lives
    runtime.Step(0.6f);
    EXPECT_EQ(system.ParticleCount(), 0);
    EXPECT_FALSE(system.IsPlaying());
    // Stepping again after the last particle died shows that a stopped system gains no births from
    // elapsed time.
    runtime.Step(0.5f);
    EXPECT_EQ(system.ParticleCount(), 0);

    system.Play();
    runtime.Step(1.0f / 64.0f);
    EXPECT_EQ(system.ParticleCount(), 15); // 15.625 accrued
    // Clear removes the particles but leaves emission running, unlike the stop with clear below,
    // which ends both.
    system.Clear();
    EXPECT_EQ(system.ParticleCount(), 0);
    EXPECT_TRUE(system.IsEmitting());
    system.Stop(Engine::ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(system.IsPlaying());
    // Emit works on a stopped system, and the living particles alone make it count as playing
    // again.
    system.Emit(3);
    EXPECT_EQ(system.ParticleCount(), 3);
    EXPECT_TRUE(system.IsPlaying());
}

TEST_F(ParticleTest, HidingClearsAndShowingPlaysAgain)
{
    auto& system = MakeSystem();
    system.emission.rateOverTime = 10.0f;
    runtime.Step(1.0f);
    EXPECT_EQ(system.ParticleCount(), 10);
    system.GetSceneObject().SetActive(false);
    EXPECT_EQ(system.ParticleCount(), 0);
    // Time spent hidden must not accrue births: the half second after showing gives 5, where
    // counting this second too would give 15.
    runtime.Step(1.0f);
    system.GetSceneObject().SetActive(true);
    runtime.Step(0.5f);
    EXPECT_EQ(system.ParticleCount(), 5);
}

TEST_F(ParticleTest, RandomPicksAreDeterministicAndStayInTheirRanges)
{
    auto pick = [this](std::uint32_t runSeed)
    {
        // Restarting the run seed before making the system gives the new system the same automatic
        // seed as in an earlier call with that value, though it is a different object.
        ParticleSystem::SetRunSeed(runSeed);
        auto& system = MakeSystem();
        system.main.startSize = {0.5f, 2.0f};
        system.main.startLifetime = {50.0f, 60.0f};
        // Red falls from 1 to 0 as blue rises from 0 to 1, so their sum stays 1 only if a single
        // random fraction blends all channels, such as 0.7 and 0.3. Separate picks per channel
        // would break it.
        system.main.startColor = {Engine::Color(1, 0, 0, 1), Engine::Color(0, 0, 1, 1)};
        system.Emit(40);
        return system.Particles();
    };
    const auto first = pick(7);
    const auto again = pick(7);
    const auto other = pick(8);
    ASSERT_EQ(first.size(), 40u);
    int same = 0;
    for (std::size_t i = 0; i < first.size(); ++i)
    {
        EXPECT_EQ(first[i].velocity, again[i].velocity);
        EXPECT_EQ(first[i].startSize, again[i].startSize);
        same += first[i].velocity == other[i].velocity;
        EXPECT_GE(first[i].startSize, 0.5f);
        EXPECT_LE(first[i].startSize, 2.0f);
        EXPECT_GE(first[i].lifetime, 50.0f);
        EXPECT_NEAR(first[i].startColor.r + first[i].startColor.b, 1.0f, 1e-5f);
    }
    EXPECT_EQ(same, 0);

    // A fixed seed replays the same picks on every play.
    auto& fixed = MakeSystem();
    fixed.useAutoRandomSeed = false;
    fixed.randomSeed = 99;
    fixed.emission.bursts = {{0.0f, 5, 1, 0.0f}};
    // A stop with clear followed by Play returns to the start of the cycle, so the burst at time 0
    // fires in the next Simulate. The count of 5 after the second round also shows that the first
    // five were dropped.
    fixed.Stop(Engine::ParticleStopBehavior::StopEmittingAndClear);
    fixed.Play();
    fixed.Simulate(0.01f);
    const auto played = fixed.Particles();
    fixed.Stop(Engine::ParticleStopBehavior::StopEmittingAndClear);
    fixed.Play();
    fixed.Simulate(0.01f);
    ASSERT_EQ(fixed.ParticleCount(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(fixed.Particles()[i].velocity, played[i].velocity);
}

TEST_F(ParticleTest, ConeShapeBoundsPositionsAndDirections)
{
    struct Case
    {
        float angle;
        float radius;
    };
    // The cases cover a cone with a base disc, one that starts from a single point, and a plain
    // cylinder of parallel directions. No step follows Emit, so positions are still the birth
    // points on the disc at z = 0.
    for (const Case c : {Case{30.0f, 0.5f}, Case{20.0f, 0.0f}, Case{0.0f, 2.0f}})
    {
        auto& system = MakeSystem();
        system.shape.angle = c.angle;
        system.shape.radius = c.radius;
        system.main.startSpeed = 3.0f;
        system.Emit(200);
        float widest = 0.0f;
        for (const auto& p : system.Particles())
        {
            EXPECT_LE(glm::length(Engine::Vector2(p.position)), c.radius + 1e-5f);
            EXPECT_NEAR(p.position.z, 0.0f, 1e-6f);
            EXPECT_NEAR(glm::length(p.velocity), 3.0f, 1e-4f);
            // Rounding can lift z / 3 slightly above 1, where acos returns NaN and the comparisons
            // would fail, hence the clamp.
            const float off = std::acos(std::clamp(p.velocity.z / 3.0f, -1.0f, 1.0f)) * Engine::Math::Rad2Deg;
            EXPECT_LE(off, c.angle + 1e-3f);
            widest = std::max(widest, off);
        }
        EXPECT_GE(widest, c.angle * 0.8f); // the cone is used, not just its axis
    }
}

TEST_F(ParticleTest, GravityIsExactAndSimulationSpaceDecidesWhoFollowsTheObject)
{
    Engine::Physics::SetGravity({0, -10, 0});
    auto& world = MakeSystem("world");
    auto& local = MakeSystem("local");
    for (ParticleSystem* s : {&world, &local})
    {
        // With the shape off, particles leave the object's origin along its local +z, so the path
        // can be worked out by hand.
        s->shape.enabled = false;
        s->main.startSpeed = 2.0f;
        s->GetTransform().SetPosition({5, 0, 0});
        s->GetTransform().SetEulerAngles({-90, 0, 0}); // local +z points up
    }
    world.main.gravityModifier = 1.0f;
    world.main.simulationSpace = Engine::ParticleSimulationSpace::World;
    local.main.simulationSpace = Engine::ParticleSimulationSpace::Local;
    world.Emit(1);
    local.Emit(1);
    // Adding velocity step by step would miss by about g * step / 2, here 0.078, far beyond the
    // 1e-4 tolerance. The position has to follow the closed formula.
    Run(1.0f, 1.0f / 64.0f);
    // Up at 2 units/s against g = 10: 2 - 5 = -3 after one second, whatever the step.
    EXPECT_NEAR(world.Particles()[0].position.y, -3.0f, 1e-4f);
    EXPECT_NEAR(world.Particles()[0].position.x, 5.0f, 1e-5f);

    for (ParticleSystem* s : {&world, &local})
        s->GetTransform().SetPosition({0, 0, 0});
    // A zero-length step updates the meshes for the moved objects without ageing or moving the
    // particles.
    runtime.Step(0.0f);
    const auto worldCentre = [](const ParticleSystem& s)
    {
        const auto& mesh = MeshOf(s);
        Vector3 sum(0.0f);
        for (const Vector3& v : mesh.vertices)
            sum += v;
        // One particle means one quad, so the mean of its four vertices is the particle's centre.
        return s.Renderer()->GetTransform().TransformPoint(sum / static_cast<float>(mesh.vertices.size()));
    };
    EXPECT_NEAR(worldCentre(world).x, 5.0f, 1e-4f); // stayed where it was emitted
    EXPECT_NEAR(worldCentre(local).x, 0.0f, 1e-4f); // moved with its object
    EXPECT_NEAR(worldCentre(local).y, 2.0f, 1e-4f);
    // Gravity is global and would otherwise carry over into later tests.
    Engine::Physics::SetGravity({0, -9.81f, 0});
}

TEST_F(ParticleTest, BillboardsFaceTheCameraAtWorldSizeFadeAndSortBackToFront)
{
    const auto cameraRotation = Engine::Transform::EulerToQuaternion({20, 35, 0});
    SceneObject* eye = SceneObject::Create("camera");
    eye->GetTransform().SetRotation(cameraRotation);
    eye->AddComponent<Engine::Camera>();
    auto& system = MakeSystem();
    system.GetTransform().SetLocalScale({3, 0.5f, 2}); // must not distort the quads
    system.GetTransform().SetEulerAngles({0, 0, 40});
    system.main.startSize = 0.8f;
    system.main.startLifetime = 2.0f;
    // Fades the particles as they age: after 1 of their 2 seconds the alpha is 0.5.
    system.colorOverLifetime.enabled = true;
    system.Emit(20);
    runtime.Step(1.0f);

    const auto& mesh = MeshOf(system);
    ASSERT_EQ(mesh.vertices.size(), 80u);
    ASSERT_EQ(mesh.GetTriangles().size(), 120u);
    const Engine::Transform& space = system.Renderer()->GetTransform();
    const Vector3 forward = cameraRotation * Vector3(0, 0, 1);
    float previousDepth = 1e9f;
    for (std::size_t q = 0; q < 20; ++q)
    {
        Vector3 c[4];
        for (int i = 0; i < 4; ++i)
            c[i] = space.TransformPoint(mesh.vertices[q * 4 + i]);
        EXPECT_NEAR(glm::length(c[2] - c[1]), 0.8f, 1e-4f);
        EXPECT_NEAR(glm::length(c[1] - c[0]), 0.8f, 1e-4f);
        // The front (clockwise) face looks back at the camera.
        EXPECT_NEAR(glm::dot(glm::normalize(glm::cross(c[1] - c[0], c[2] - c[0])), -forward), 1.0f, 1e-4f);
        // The midpoint of a diagonal is the quad's centre, and its projection on the view
        // direction is its depth. Depths may only fall from quad to quad, since blended quads must
        // be drawn farthest first.
        const float depth = glm::dot((c[0] + c[2]) * 0.5f, forward);
        EXPECT_LE(depth, previousDepth + 1e-5f);
        previousDepth = depth;
        EXPECT_NEAR(mesh.colors[q * 4].a, 0.5f, 1e-4f); // halfway through its life
    }
}

TEST_F(ParticleTest, ABurstIsConfiguredBeforeItPlaysAndRemovesItselfWhenDone)
{
    auto* parent = SceneObject::Create("parent");
    parent->GetTransform().SetPosition({5, 0, 0});
    bool awakeBeforeConfigured = false;
    ParticleSystem& burst = ParticleSystem::PlayBurst(
        {1, 2, 3}, 12,
        [&](ParticleSystem& system)
        {
            awakeBeforeConfigured = system.IsActiveAndEnabled();
            system.main.startLifetime = 0.5f;
            system.main.startSpeed = 0.0f;
            system.shape.enabled = false;
            system.main.simulationSpace = Engine::ParticleSimulationSpace::World;
        },
        &parent->GetTransform());
    EXPECT_FALSE(awakeBeforeConfigured);
    // A Ref turns empty when its object is destroyed, whereas the burst reference would dangle, so
    // the final check goes through this one.
    Engine::Ref<SceneObject> object(&burst.GetSceneObject());
    // The point given to PlayBurst is in world space: under a parent at x = 5 the object still
    // stands at x = 1, not 6.
    EXPECT_EQ(object->GetTransform().Position(), Vector3(1, 2, 3));
    runtime.Step(0.1f);
    ASSERT_EQ(burst.ParticleCount(), 12);
    EXPECT_EQ(burst.Particles()[0].lifetime, 0.5f);
    EXPECT_EQ(burst.Particles()[0].position, Vector3(1, 2, 3));
    runtime.Step(0.1f);
    EXPECT_EQ(burst.ParticleCount(), 12) << "one burst, no rate";
    // Brings the total to 0.7 seconds, past the lifetime of 0.5.
    Run(0.5f, 0.1f);
    EXPECT_FALSE(object) << "the object goes once the last particle died";
}
