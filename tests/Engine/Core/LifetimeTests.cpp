// The lifetime rule: a dying tree is marked before its hooks run, walks that run hooks go over
// handles, and work started by a component never resumes after it is gone. The asan preset runs
// these with leak checks; each case used to read freed memory or hang.
#include "Engine/Async/Delay.h"
#include "Engine/Async/Task.h"
#include "Engine/Async/TaskCanceled.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Tweening/Tweens.h"
#include "Support/LogCapture.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Engine;

namespace
{
// Shared by the Hooks components. SetUp empties it, and a test may clear it midway to count just
// what follows.
std::vector<std::string> trace;

int Count(const std::string& entry)
{
    return static_cast<int>(std::count(trace.begin(), trace.end(), entry));
}

// Records its hooks and runs an optional action in one of them.
class Hooks : public Component
{
public:
    explicit Hooks(std::string tag) : tag_(std::move(tag)) {}
    std::function<void(Hooks&)> onAwake;
    std::function<void(Hooks&)> onDestroy;
    std::function<void(Hooks&)> onUpdate;

    void Awake() override { Note("Awake", onAwake); }
    void OnEnable() override { trace.push_back(tag_ + ".OnEnable"); }
    void Start() override { trace.push_back(tag_ + ".Start"); }
    void Update() override { Note("Update", onUpdate); }
    void LateUpdate() override { trace.push_back(tag_ + ".LateUpdate"); }
    void FixedUpdate() override { trace.push_back(tag_ + ".FixedUpdate"); }
    void OnDisable() override { trace.push_back(tag_ + ".OnDisable"); }
    void OnDestroy() override { Note("OnDestroy", onDestroy); }

private:
    void Note(const char* hook, const std::function<void(Hooks&)>& action)
    {
        // Recorded before the action runs, because the action may destroy this very component. For
        // the same reason nothing in this method may touch a member after the action.
        trace.push_back(tag_ + "." + hook);
        if (action)
            action(*this);
    }

    std::string tag_;
};

// A member coroutine in the usual shape: wait, then touch the component.
class Mover : public Component
{
public:
    int arrived = 0;
    // Passing the component to Delay ties the wait to its life: if it dies first, the await ends
    // in a cancellation and the lines below it are not reached.
    Async::Task<void> MoveLater()
    {
        co_await Async::Delay(0.1f, *this);
        GetTransform().SetPosition({1, 2, 3});
        ++arrived;
    }
};

class LifetimeTest : public ::testing::Test
{
protected:
    void SetUp() override { trace.clear(); }
    // A frame of 1/64 second is exact in binary, so sums of frames carry no rounding: ten of them
    // make 0.15625 s.
    void Step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
            runtime.Step(1.0f / 64.0f);
    }
    std::size_t Roots() const { return SceneManager::Instance().GetActiveScene()->RootObjects().size(); }

    Runtime runtime;
};
} // namespace

TEST_F(LifetimeTest, AChildThatLeavesItsDyingParentInOnDestroyStillGoesAndItsSiblingsToo)
{
    TestSupport::LogCapture log;
    auto* parent = SceneObject::Create("parent");
    std::vector<SceneObject*> children;
    for (const char* name : {"first", "second", "third"})
    {
        children.push_back(SceneObject::Create(name, &parent->GetTransform()));
        children.back()->AddComponent<Hooks>(name);
    }
    // Tries to move to the root while the parent dies. If that worked, the list of children would
    // change under the teardown and "first" could live on as a root; the move is refused and
    // logged instead.
    children[0]->GetComponent<Hooks>()->onDestroy = [](Hooks& h) { h.GetTransform().SetParent(nullptr); };
    // Lets the children get through Start and a first frame, so that the cleared trace holds
    // nothing but what the teardown and later frames write.
    Step();
    trace.clear();

    Object::Destroy(parent);
    Step();
    for (const char* name : {"first", "second", "third"})
    {
        EXPECT_EQ(Count(std::string(name) + ".OnDisable"), 1) << name;
        EXPECT_EQ(Count(std::string(name) + ".OnDestroy"), 1) << name;
    }
    EXPECT_EQ(Count("first.OnEnable"), 0) << "a hook cannot revive what is dying";
    EXPECT_EQ(Roots(), 0u);
    EXPECT_EQ(runtime.LiveComponentCount(), 0u);
    EXPECT_TRUE(log.ContainsError("Cannot re-parent 'first'"));
    trace.clear();
    Step();
    EXPECT_TRUE(trace.empty()) << "nothing of the tree is left to update";
}

TEST_F(LifetimeTest, ActivationSkipsWhatAnAwakeDestroyedDuringIt)
{
    // A component whose Awake destroys its sibling component at once.
    auto* object = SceneObject::Create("object");
    object->SetActive(false);
    auto& first = object->AddComponent<Hooks>("first");
    auto& second = object->AddComponent<Hooks>("second");
    // Neither component has woken yet, so this runs while the activation still has "second" ahead
    // of it.
    first.onAwake = [&second](Hooks&) { Object::DestroyImmediate(&second); };
    object->SetActive(true);
    EXPECT_EQ(Count("second.Awake"), 0);

    // A child whose Awake destroys its sibling object, and one that destroys its parent.
    auto* parent = SceneObject::Create("parent");
    parent->SetActive(false);
    auto* a = SceneObject::Create("a", &parent->GetTransform());
    auto* b = SceneObject::Create("b", &parent->GetTransform());
    a->AddComponent<Hooks>("a").onAwake = [b](Hooks&) { Object::DestroyImmediate(b); };
    b->AddComponent<Hooks>("b");
    parent->SetActive(true);
    EXPECT_EQ(Count("b.Awake"), 0);
    // One child is left: the other was taken out of the list while the activation was going
    // through it.
    EXPECT_EQ(parent->GetTransform().ChildCount(), 1);

    auto* doomed = SceneObject::Create("doomed");
    doomed->SetActive(false);
    auto* killer = SceneObject::Create("killer", &doomed->GetTransform());
    killer->AddComponent<Hooks>("killer").onAwake = [doomed](Hooks&) { Object::DestroyImmediate(doomed); };
    // Created after the killer, so it is still waiting for its turn when the killer's Awake takes
    // down the whole tree.
    SceneObject::Create("after", &doomed->GetTransform())->AddComponent<Hooks>("after");
    doomed->SetActive(true);
    EXPECT_EQ(Count("after.Awake"), 0);
    // Its Awake had already begun, so it still gets its OnDestroy although it dies inside that
    // call.
    EXPECT_EQ(Count("killer.OnDestroy"), 1);
    Step();
}

TEST_F(LifetimeTest, AMemberCoroutineNeverResumesIntoItsDestroyedComponent)
{
    for (bool immediate : {false, true})
    {
        auto* object = SceneObject::Create("mover");
        auto& mover = object->AddComponent<Mover>();
        auto task = mover.MoveLater();
        // One frame is 0.015625 s, well short of the 0.1 s delay, so the coroutine is still
        // waiting when its component goes.
        Step();
        if (immediate)
            Object::DestroyImmediate(object);
        else
            Object::Destroy(object);
        // Covers both ways to die: the queued Destroy takes effect in the first of these frames.
        // Together they last longer than the delay, so a resume that was still pending would have
        // happened by now.
        Step(10);
        EXPECT_TRUE(task.IsCanceled()) << immediate;
    }
    // Alive, it arrives.
    auto& mover = SceneObject::Create("mover")->AddComponent<Mover>();
    auto task = mover.MoveLater();
    Step(10);
    EXPECT_TRUE(task.IsCompleted() && !task.IsFaulted());
    EXPECT_EQ(mover.arrived, 1);
    EXPECT_EQ(mover.GetTransform().Position(), Vector3(1, 2, 3));
}

TEST_F(LifetimeTest, AnAwaitedTweenEndsOnCompletionKillOrTargetDeath)
{
    auto* object = SceneObject::Create("target");
    Transform& transform = object->GetTransform();
    // The test steps six frames in all, about 0.094 s. That is enough for this 0.05 s tween to
    // finish and far too little for the 1 s ones, which have to end by a kill or by the death of
    // their target.
    auto finished = Tweening::Tweens::Move(&transform, {1, 0, 0}, 0.05f).WaitForCompletion();
    auto killed = Tweening::Tweens::Move(&transform, {2, 0, 0}, 1.0f);
    auto killedWait = killed.WaitForCompletion();
    auto completedByKill = Tweening::Tweens::Move(&transform, {3, 0, 0}, 1.0f);
    auto completedByKillWait = completedByKill.WaitForCompletion();
    // A target of its own, so that its destruction ends this one tween and leaves those on the
    // first object alone.
    auto* other = SceneObject::Create("other");
    auto orphanWait = Tweening::Tweens::Scale(&other->GetTransform(), 2.0f, 1.0f).WaitForCompletion();
    Step();
    killed.Kill();
    // Passing true counts as reaching the end, so the waiter completes; the plain Kill above
    // cancels its waiter.
    completedByKill.Kill(true);
    EXPECT_TRUE(killedWait.IsCanceled());
    EXPECT_TRUE(completedByKillWait.IsCompleted() && !completedByKillWait.IsFaulted());
    Object::Destroy(other);
    Step(5);
    EXPECT_TRUE(finished.IsCompleted() && !finished.IsFaulted());
    EXPECT_TRUE(orphanWait.IsCanceled()) << "the target died first";
    // A default-made handle has no tween that could ever finish, so the wait is canceled at once
    // instead of hanging for good.
    EXPECT_TRUE(Tweening::Tween().WaitForCompletion().IsCanceled()) << "an empty handle";
}

// The late component appears in the middle of a frame, with LateUpdate still to come and the next
// frame's fixed steps ahead of its first Update. Either hook would reach it before Start if
// nothing held them back.
TEST_F(LifetimeTest, NoHookRunsBeforeStartForAComponentMadeDuringUpdate)
{
    auto* spawner = SceneObject::Create("spawner");
    auto& hooks = spawner->AddComponent<Hooks>("spawner");
    hooks.onUpdate = [](Hooks& self)
    {
        self.onUpdate = nullptr;
        SceneObject::Create("late")->AddComponent<Hooks>("late");
    };
    // A frame long enough for fixed steps both in the creating frame and the next.
    runtime.Step(0.05f);
    runtime.Step(0.05f);
    std::vector<std::string> late;
    // Searching backwards from position 0 can match at the very start alone, which makes this a
    // prefix test; the spawner's own entries drop out.
    for (const auto& entry : trace)
        if (entry.rfind("late.", 0) == 0)
            late.push_back(entry);
    // Awake, OnEnable, Start and at least one later hook, so Start is shown to come before
    // something. ASSERT ends the test here, before the indexing below could run past the end.
    ASSERT_GE(late.size(), 4u);
    EXPECT_EQ(late[0], "late.Awake");
    EXPECT_EQ(late[1], "late.OnEnable");
    EXPECT_EQ(late[2], "late.Start");
}
