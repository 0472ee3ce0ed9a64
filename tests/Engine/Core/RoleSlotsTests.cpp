// Role lookups answer from slots filled once per object; these cases check that the slots stay
// right as components come, go, change their enabled state and die, and when roles are first
// asked for late.
#include "Engine/Core/Component.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"

#include <gtest/gtest.h>
#include <vector>

using namespace Engine;

namespace
{
class Speaker
{
public:
    virtual ~Speaker() = default;
    virtual int Word() const = 0;
};

// A component reached through an interface that is not a component: the lookup must cross-cast.
class Talker : public Component, public Speaker
{
public:
    explicit Talker(int word) : word_(word) {}
    int Word() const override { return word_; }

private:
    int word_;
};

class Loud : public Talker
{
public:
    using Talker::Talker;
};

class Quiet : public Component
{
};

std::vector<int> LiveWords(const SceneObject& object)
{
    std::vector<int> words;
    object.ForEachRole<Speaker>(true, [&words](const Speaker& s) { words.push_back(s.Word()); });
    return words;
}

class RoleSlotsTest : public ::testing::Test
{
protected:
    Runtime runtime_;
    SceneObject& object_ = *SceneObject::Create("Object");
};

TEST_F(RoleSlotsTest, FindsComponentsByClassAndInterfaceInComponentOrder)
{
    object_.AddComponent<Quiet>();
    Talker& first = object_.AddComponent<Talker>(1);
    Loud& second = object_.AddComponent<Loud>(2);
    EXPECT_EQ(object_.FindRole<Talker>(), &first);
    EXPECT_EQ(object_.FindRole<Loud>(), &second);
    EXPECT_EQ(object_.FindRole<Speaker>(), static_cast<Speaker*>(&first));
    EXPECT_EQ(LiveWords(object_), (std::vector<int>{1, 2}));
    EXPECT_EQ(SceneObject::Create("Empty")->FindRole<Speaker>(), nullptr);

    // Added after the first question: kept in order.
    object_.AddComponent<Talker>(3);
    EXPECT_EQ(LiveWords(object_), (std::vector<int>{1, 2, 3}));
}

TEST_F(RoleSlotsTest, LiveLookupsFollowEnabledStateAndActivation)
{
    Talker& first = object_.AddComponent<Talker>(1);
    object_.AddComponent<Talker>(2);
    first.SetEnabled(false);
    EXPECT_EQ(LiveWords(object_), (std::vector<int>{2}));
    EXPECT_EQ(object_.FindRole<Talker>(), &first); // like GetComponent: enabled or not
    EXPECT_EQ(object_.FindLiveRole<Talker>()->Word(), 2);
    object_.SetActive(false);
    EXPECT_EQ(object_.FindLiveRole<Talker>(), nullptr);
    object_.SetActive(true);
    first.SetEnabled(true);
    EXPECT_EQ(LiveWords(object_), (std::vector<int>{1, 2}));
}

TEST_F(RoleSlotsTest, DestroyedComponentsLeaveTheSlots)
{
    Talker& first = object_.AddComponent<Talker>(1);
    Talker& second = object_.AddComponent<Talker>(2);
    object_.AddComponent<Talker>(3);
    ASSERT_EQ(LiveWords(object_), (std::vector<int>{1, 2, 3}));

    Object::Destroy(&second);
    EXPECT_EQ(LiveWords(object_), (std::vector<int>{1, 2, 3})); // until the frame's end
    runtime_.Step(0.1f);
    EXPECT_EQ(LiveWords(object_), (std::vector<int>{1, 3}));
    Object::DestroyImmediate(&first);
    EXPECT_EQ(object_.FindRole<Talker>()->Word(), 3);
    EXPECT_EQ(object_.FindRole<Speaker>()->Word(), 3);

    // A new object in a freed slot has only its own components.
    SceneObject* doomed = SceneObject::Create("Doomed");
    doomed->AddComponent<Talker>(9);
    ASSERT_NE(doomed->FindRole<Speaker>(), nullptr);
    Object::DestroyImmediate(doomed);
    SceneObject& next = *SceneObject::Create("Next");
    next.AddComponent<Quiet>();
    EXPECT_EQ(next.FindRole<Speaker>(), nullptr);
}

TEST_F(RoleSlotsTest, AVisitMayAddAndDestroyComponentsOfTheObject)
{
    object_.AddComponent<Talker>(1);
    Talker& second = object_.AddComponent<Talker>(2);
    object_.AddComponent<Talker>(3);
    std::vector<int> seen;
    object_.ForEachRole<Speaker>(true,
                                 [&](const Speaker& s)
                                 {
                                     seen.push_back(s.Word());
                                     if (s.Word() != 1)
                                         return;
                                     for (int i = 10; i < 30; ++i) // enough to move the slots
                                         object_.AddComponent<Talker>(i);
                                     Object::DestroyImmediate(&second);
                                 });
    std::vector<int> expected{1, 3};
    for (int i = 10; i < 30; ++i)
        expected.push_back(i);
    EXPECT_EQ(seen, expected);
}

// Added to a dying object in its teardown, a component is found (it exists) but never live.
TEST_F(RoleSlotsTest, AComponentAddedWhileTheObjectDiesIsNeverLive)
{
    struct Seen
    {
        bool found = false;
        bool live = true;
    } seen;
    class AddsOnDestroy : public Component
    {
    public:
        explicit AddsOnDestroy(Seen& seen) : seen_(seen) {}
        void OnDestroy() override
        {
            GetSceneObject().AddComponent<Talker>(7);
            seen_.found = GetSceneObject().FindRole<Talker>() != nullptr;
            seen_.live = GetSceneObject().FindLiveRole<Talker>() != nullptr;
        }

    private:
        Seen& seen_;
    };
    object_.AddComponent<AddsOnDestroy>(seen);
    ASSERT_EQ(object_.FindLiveRole<Talker>(), nullptr);
    Object::DestroyImmediate(&object_);
    EXPECT_TRUE(seen.found);
    EXPECT_FALSE(seen.live);
}

// A role first asked for after an object's slots were filled is caught up on that question.
TEST_F(RoleSlotsTest, ARoleAskedForLateIsCaughtUp)
{
    class LateRole : public Component
    {
    };
    object_.AddComponent<Talker>(1);
    ASSERT_NE(object_.FindRole<Talker>(), nullptr); // the slots are filled now
    auto& late = object_.AddComponent<LateRole>();
    EXPECT_EQ(object_.FindRole<LateRole>(), &late);
    EXPECT_EQ(LiveWords(object_), (std::vector<int>{1}));
}

} // namespace
