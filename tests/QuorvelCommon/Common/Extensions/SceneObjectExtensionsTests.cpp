/*
 * Exercises the scene helpers against real engine objects: reparenting, surviving a scene load,
 * awaiting an animation clip and scrolling a child into view. Tests build their own
 * Engine::Runtime, so no objects or scenes are shared between them, and where time or a scene
 * change matters they advance it by hand with Step. The animation tests share a small two-clip
 * object and a frame counter that turns waiting time into a number of steps.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/ScrollRect.h"
#include "QuorvelCommon/Common/Extensions/SceneObjectExtensions.h"
#include "QuorvelCommon/Utils/PersistentSceneObject.h"
#include "Support/LogCapture.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

namespace
{
using namespace QuorvelCommon::Common::Extensions;

// The child's own position, rotation and scale are all replaced by the identity, so its earlier
// offset must not survive as a world offset. With local position zero it lands on the parent's
// origin (1, 2, 3), whatever the parent's rotation and scale.
TEST(SceneObjectExtensions, SetParentWithResetPositionPutsTheChildOnTheParent)
{
    Engine::Runtime runtime;
    auto* parent = Engine::SceneObject::Create("parent");
    parent->GetTransform().SetLocalPosition({1, 2, 3});
    parent->GetTransform().SetLocalEulerAngles({0, 90, 0});
    parent->GetTransform().SetLocalScale({2, 2, 2});
    auto* child = Engine::SceneObject::Create("child");
    child->GetTransform().SetLocalPosition({5, 5, 5});
    child->GetTransform().SetLocalEulerAngles({10, 20, 30});
    child->GetTransform().SetLocalScale({3, 1, 1});

    SetParentWithResetPosition(child->GetTransform(), &parent->GetTransform());

    const auto& transform = child->GetTransform();
    EXPECT_EQ(transform.GetParent(), &parent->GetTransform());
    EXPECT_EQ(transform.LocalPosition(), Engine::Vector3(0));
    EXPECT_EQ(transform.LocalScale(), Engine::Vector3(1));
    EXPECT_EQ(transform.LocalRotation(), Engine::Quaternion(1, 0, 0, 0));
    // The world position is computed through the parent's matrix, so it is compared with a
    // tolerance, unlike the local values, which must be exact.
    EXPECT_NEAR(glm::distance(transform.Position(), Engine::Vector3(1, 2, 3)), 0.0f, 1e-5f);

    SetActive(child->GetTransform(), false);
    EXPECT_FALSE(child->IsActiveSelf());
}

// The component has to move its object into the persistent scene before the second load replaces
// the first scene. The object is then looked up through a Ref, since the raw keeper pointer would
// dangle if the load had destroyed it.
TEST(PersistentSceneObject, SurvivesASingleSceneLoad)
{
    Engine::Runtime runtime;
    auto& scenes = runtime.Scenes();
    scenes.RegisterScene("First", [](Engine::Scene&) {});
    scenes.RegisterScene("Second", [](Engine::Scene&) {});
    scenes.LoadScene("First");
    runtime.Step(0.016f);
    auto* keeper = Engine::SceneObject::Create("keeper");
    keeper->AddComponent<QuorvelCommon::Utils::PersistentSceneObject>();
    const Engine::Ref<Engine::SceneObject> ref(keeper);

    scenes.LoadScene("Second");
    runtime.Step(0.016f);
    runtime.Step(0.016f);

    ASSERT_NE(ref.Get(), nullptr);
    EXPECT_EQ(ref.Get()->GetScene(), &scenes.PersistentScene());
}

} // namespace

namespace
{
using QuorvelCommon::Common::Extensions::PlayAwaitable;

// A scene object named "shoe" whose animator knows two states: a 1 s Idle and a 2 s FixParts. The
// differing lengths show which clip a wait was measured from.
struct AnimatedObject
{
    explicit AnimatedObject(float speed)
    {
        auto controller = std::make_shared<Engine::AnimatorController>("Shoe");
        auto idle = std::make_shared<Engine::AnimationClip>("Idle");
        idle->SetLength(1.0f);
        auto fix = std::make_shared<Engine::AnimationClip>("FixParts");
        fix->SetLength(2.0f);
        controller->AddState("Idle", idle);
        controller->AddState("FixParts", fix);
        object = Engine::SceneObject::Create("shoe");
        animator = &object->AddComponent<Engine::Animator>(controller);
        animator->SetSpeed(speed);
    }
    Engine::SceneObject* object;
    Engine::Animator* animator;
};

// Returns the 1-based step of 0.01 s on which the task was seen completed, or -1 when the limit
// runs out. It steps before it checks, so a task that is already complete still gives 1.
int FramesUntilDone(Engine::Runtime& runtime, Engine::Async::Task<void>& task, int limit)
{
    for (int frame = 1; frame <= limit; ++frame)
    {
        runtime.Step(0.01f);
        if (task.IsCompleted())
            return frame;
    }
    return -1;
}

// The wait is the clip length multiplied by the speed, so a higher speed waits longer: 2 s * 0.5 =
// 1 s is 100 steps of 0.01 s, and 2 s * 2 = 4 s is 400. One step of slack absorbs rounding in the
// summed float time. The state itself must have switched by the time the call returns.
TEST(PlayAwaitable, WaitsTheClipLengthTimesTheAnimatorSpeed)
{
    const std::pair<float, int> cases[] = {{0.5f, 100}, {1.0f, 200}, {2.0f, 400}};
    for (const auto& [speed, frames] : cases)
    {
        Engine::Runtime runtime;
        AnimatedObject shoe(speed);
        runtime.Step(0.01f);

        auto task = PlayAwaitable(*shoe.animator, "FixParts");
        EXPECT_EQ(shoe.animator->GetCurrentAnimatorStateInfo().nameHash,
                  Engine::Animator::StringToHash("FixParts"));
        const int done = FramesUntilDone(runtime, task, 1000);
        EXPECT_NEAR(done, frames, 1) << speed;
        EXPECT_FALSE(task.IsFaulted());
    }
}

// The call itself must not throw: the task is already faulted when it returns, without a step, and
// GetResult rethrows the error. The message names the scene object "shoe", not the controller
// "Shoe".
TEST(PlayAwaitable, AMissingClipFailsThroughTheTask)
{
    Engine::Runtime runtime;
    AnimatedObject shoe(1.0f);
    TestSupport::LogCapture log;

    auto task = PlayAwaitable(*shoe.animator, "Missing");

    ASSERT_TRUE(task.IsFaulted());
    try
    {
        task.GetResult();
        FAIL() << "the task must carry the error";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_STREQ(error.what(), "Not found clip : Missing in animator : shoe");
    }
}

} // namespace

// The item sits 300 units below its anchor, so the content has to move up by 300 to bring it to
// the view origin; the expected y is therefore +300. Only the returned position is checked.
TEST(FitIntoView, GivesTheContentPositionThatBringsTheChildToTheViewOrigin)
{
    Engine::Runtime runtime;
    Engine::SceneObject* canvas = Engine::SceneObject::CreateUi("Canvas");
    canvas->AddComponent<Engine::UI::Canvas>();
    Engine::SceneObject* view = Engine::SceneObject::CreateUi("Scroll", &canvas->GetTransform());
    view->GetRectTransform()->StretchToParent();
    auto& scroll = view->AddComponent<Engine::UI::ScrollRect>();
    Engine::SceneObject* viewport = Engine::SceneObject::CreateUi("Viewport", &view->GetTransform());
    viewport->GetRectTransform()->StretchToParent();
    Engine::SceneObject* content = Engine::SceneObject::CreateUi("Content", &viewport->GetTransform());
    Engine::SceneObject* item = Engine::SceneObject::CreateUi("Item", &content->GetTransform());
    item->GetRectTransform()->anchoredPosition = {0.0f, -300.0f};
    scroll.SetViewport(viewport->GetRectTransform());
    scroll.SetContent(content->GetRectTransform());

    // Layout has not run yet: FitIntoView brings it up to date itself.
    const Engine::Vector2 position = FitIntoView(scroll, *item->GetRectTransform());
    EXPECT_NEAR(position.x, 0.0f, 1e-4f);
    EXPECT_NEAR(position.y, 300.0f, 1e-4f);
}
