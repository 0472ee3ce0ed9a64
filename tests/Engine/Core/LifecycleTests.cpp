/*
 * Pins down when component hooks fire and what is left after destruction. Components write their
 * hook names into one shared trace, and a test builds objects, steps the fixture's runtime where
 * frames are needed and compares the trace with an exact sequence. Awake and OnEnable come as soon
 * as a component is added to an active object, or at the end of a DeferredLifecycle scope, while
 * Start and Update need a frame. Destroy waits for the frame too, whereas DestroyImmediate has
 * done its work when it returns.
 */
#include "Engine/Core/Component.h"
#include "Engine/Core/DeferredLifecycle.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Support/LogCapture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
std::vector<std::string> trace;

class Probe : public Engine::Component
{
public:
    explicit Probe(std::string tag) : tag_(std::move(tag)) {}
    void Awake() override { trace.push_back(tag_ + ".Awake"); }
    void OnEnable() override { trace.push_back(tag_ + ".OnEnable"); }
    void Start() override { trace.push_back(tag_ + ".Start"); }
    void Update() override { trace.push_back(tag_ + ".Update"); }
    void OnDisable() override { trace.push_back(tag_ + ".OnDisable"); }
    void OnDestroy() override { trace.push_back(tag_ + ".OnDestroy"); }

private:
    std::string tag_;
};

class Thrower : public Engine::Component
{
public:
    void Update() override { throw std::runtime_error("boom"); }
};

// Builds something while it wakes, as a component that instantiates a template in Awake does.
class Builder : public Engine::Component
{
public:
    void Awake() override
    {
        trace.push_back("b.Awake");
        {
            // The end of this inner scope wakes "built" on the spot, even while an outer scope is
            // still handing out its own Awakes, so its entries fall between b.Awake and
            // b.AwakeEnd.
            Engine::DeferredLifecycle defer;
            Engine::SceneObject::Create("built")->AddComponent<Probe>("built");
        }
        trace.push_back("b.AwakeEnd");
    }
    void OnEnable() override { trace.push_back("b.OnEnable"); }
};

// Leaves something behind under its own dying object.
class Spawner : public Engine::Component
{
public:
    void OnDestroy() override
    {
        // Grows the dying tree in two ways, with a child object and with a component on the object
        // itself, since the two join it by different calls.
        auto* left = Engine::SceneObject::Create("left", &GetTransform());
        left->AddComponent<Probe>("left");
        GetSceneObject().AddComponent<Probe>("added");
    }
};

class LifecycleTest : public ::testing::Test
{
protected:
    void SetUp() override { trace.clear(); }
    Engine::Runtime runtime;
};
} // namespace

TEST_F(LifecycleTest, HooksRunInEngineOrder)
{
    auto* object = Engine::SceneObject::Create("a");
    object->AddComponent<Probe>("p");
    runtime.Step(0.016f);
    runtime.Step(0.016f);
    object->SetActive(false);
    object->SetActive(true);
    Engine::Object::Destroy(object);
    EXPECT_EQ(trace.back(), "p.OnEnable"); // destroy waits for the end of the frame
    runtime.Step(0.016f);
    // The first step gives Start and Update, the second Update alone. Switching off and on adds
    // OnDisable and OnEnable but no second Awake or Start. The last step still runs one Update
    // before the queued destroy is carried out.
    EXPECT_EQ(trace, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.Update", "p.Update",
                                               "p.OnDisable", "p.OnEnable", "p.Update", "p.OnDisable",
                                               "p.OnDestroy"}));
}

TEST_F(LifecycleTest, InactiveParentDelaysAwakeAndDeferralWaitsForScopeEnd)
{
    auto* parent = Engine::SceneObject::Create("parent");
    parent->SetActive(false);
    auto* child = Engine::SceneObject::Create("child", &parent->GetTransform());
    // The child itself was never switched off; its inactive parent is enough to hold back Awake.
    child->AddComponent<Probe>("c");
    EXPECT_TRUE(trace.empty());
    {
        Engine::DeferredLifecycle defer;
        parent->SetActive(true); // the probe was added outside the scope: it wakes now
        Engine::SceneObject::Create("late")->AddComponent<Probe>("late");
        EXPECT_EQ(trace, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    }
    EXPECT_EQ(trace, (std::vector<std::string>{"c.Awake", "c.OnEnable", "late.Awake", "late.OnEnable"}));
}

TEST_F(LifecycleTest, RefReadsNullAfterDestroyAndSlotReuseDoesNotRevive)
{
    auto* object = Engine::SceneObject::Create("a");
    Engine::Ref<Probe> ref(&object->AddComponent<Probe>("p"));
    Engine::Ref<Engine::SceneObject> objectRef(object);
    EXPECT_TRUE(ref);
    Engine::Object::DestroyImmediate(object);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(objectRef);
    // Gives the freed slots a chance to be taken again. The old ref must stay null even if the new
    // probe lands where the first one was.
    auto* other = Engine::SceneObject::Create("b");
    other->AddComponent<Probe>("q");
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.Get(), nullptr);
}

TEST_F(LifecycleTest, ErrorsInHooksAreLoggedAndTheFrameGoesOn)
{
    TestSupport::LogCapture log;
    Engine::SceneObject::Create("t")->AddComponent<Thrower>();
    Engine::SceneObject::Create("p")->AddComponent<Probe>("p");
    runtime.Step(0.016f);
    EXPECT_TRUE(log.ContainsError("Thrower.Update: boom"));
    EXPECT_EQ(trace.back(), "p.Update");
}

TEST_F(LifecycleTest, ReparentingKeepsWorldPoseAndRejectsCycles)
{
    auto* a = Engine::SceneObject::Create("a");
    auto* b = Engine::SceneObject::Create("b");
    a->GetTransform().SetPosition({1, 2, 3});
    a->GetTransform().SetEulerAngles({0, 90, 0});
    b->GetTransform().SetPosition({5, 0, 0});
    // With true the world pose is kept: the new parent sits at (1, 2, 3) and is turned by 90
    // degrees, so the local values have to change for the world position to stay (5, 0, 0).
    b->GetTransform().SetParent(&a->GetTransform(), true);
    const auto p = b->GetTransform().Position();
    EXPECT_NEAR(p.x, 5, 1e-4);
    EXPECT_NEAR(p.y, 0, 1e-4);
    EXPECT_NEAR(p.z, 0, 1e-4);
    EXPECT_EQ(a->GetTransform().GetChild(0), &b->GetTransform());
    // The second object is already a child of the first, so this would close a loop and a walk up
    // the parents would never end.
    EXPECT_THROW(a->GetTransform().SetParent(&b->GetTransform()), std::logic_error);
    // Forward of a 90 degree yaw is +x in this left-handed world.
    const auto f = a->GetTransform().Forward();
    EXPECT_NEAR(f.x, 1, 1e-5);
    EXPECT_NEAR(f.z, 0, 1e-5);
}

TEST(Transform, EulerRoundTripsInZxyOrder)
{
    const Engine::Vector3 cases[] = {{10, 20, 30}, {0, 270, 0}, {45, 0, 80}, {350, 10, 200}};
    for (auto e : cases)
    {
        const auto back = Engine::Transform::QuaternionToEuler(Engine::Transform::EulerToQuaternion(e));
        const auto q1 = Engine::Transform::EulerToQuaternion(e);
        const auto q2 = Engine::Transform::EulerToQuaternion(back);
        // Compares rotations instead of angles, because different Euler triples can describe the
        // same rotation. A quaternion and its negative are also the same rotation, so a dot
        // product of 1 or -1 means equal.
        EXPECT_NEAR(std::abs(glm::dot(q1, q2)), 1.0f, 1e-5) << e.x << "," << e.y << "," << e.z;
    }
}

TEST_F(LifecycleTest, AwakeThatBuildsATreeFinishesBeforeItsOwnOnEnable)
{
    {
        Engine::DeferredLifecycle defer;
        auto* object = Engine::SceneObject::Create("b");
        object->AddComponent<Builder>();
        object->AddComponent<Probe>("p");
    }
    // Both components were added before the scope closed, yet p.Awake comes after b.OnEnable: a
    // component gets its Awake and OnEnable as a pair before the next one has its turn.
    EXPECT_EQ(trace, (std::vector<std::string>{"b.Awake", "built.Awake", "built.OnEnable", "b.AwakeEnd",
                                               "b.OnEnable", "p.Awake", "p.OnEnable"}));
}

TEST_F(LifecycleTest, DestroyQueueSurvivesEntriesDestroyedWithTheirParent)
{
    auto* parent = Engine::SceneObject::Create("parent");
    auto* child = Engine::SceneObject::Create("child", &parent->GetTransform());
    child->AddComponent<Probe>("c");
    auto& component = child->AddComponent<Probe>("d");
    Engine::Object::Destroy(parent);
    Engine::Object::Destroy(child);
    // The three queued entries belong to one tree. Once the parent is destroyed the other two name
    // things that are already gone, and working through them must not run a hook a second time.
    Engine::Object::Destroy(&component);
    runtime.Step(0.016f);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "c.OnDestroy"), 1);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "d.OnDestroy"), 1);
    EXPECT_EQ(runtime.LiveComponentCount(), 0u);
}

TEST_F(LifecycleTest, WhatATeardownHookAddsToTheDyingTreeGoesWithItUnwoken)
{
    auto* object = Engine::SceneObject::Create("spawner");
    object->AddComponent<Spawner>();
    Engine::Object::Destroy(object);
    runtime.Step(0.016f);
    // Spawner writes nothing to the trace itself, so an entry here could come just from the two
    // probes it added. They never woke, and so they get no OnDestroy either.
    EXPECT_TRUE(trace.empty()) << "a dying tree wakes nothing new";
    EXPECT_EQ(runtime.LiveComponentCount(), 0u);
    EXPECT_EQ(Engine::SceneManager::Instance().GetActiveScene()->RootObjects().size(), 0u);
    // Runs one more frame over the emptied scene, where a leftover reference to the dead tree
    // would be used.
    runtime.Step(0.016f);
}
