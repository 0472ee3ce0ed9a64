#include "Engine/Core/Ref.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "QuorvelCommon/Common/Extensions/SceneObjectExtensions.h"
#include "QuorvelCommon/Utils/PersistentSceneObject.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

namespace
{
using namespace QuorvelCommon::Common::Extensions;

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
    EXPECT_NEAR(glm::distance(transform.Position(), Engine::Vector3(1, 2, 3)), 0.0f, 1e-5f);

    SetActive(child->GetTransform(), false);
    EXPECT_FALSE(child->IsActiveSelf());
}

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
