/*
 * Loads and unloads scenes through a Runtime whose frames are stepped by hand, because requests
 * are carried out during Step and not inside the call that makes them. The fixture registers three
 * small scenes by name, and some tests add their own with special roots. Components on those roots
 * write their object's name to a shared list when destroyed, which makes the teardown order
 * visible. Tests therefore load, step, clear that list, unload and step again before comparing.
 */
#include "Engine/Core/Component.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/SceneObject.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
// Outlives the single test, so a test clears it just before the unload it wants to observe.
std::vector<std::string> destroyedNames;

class Counted : public Engine::Component
{
public:
    // The object can still be reached from this hook, so its name can be read here.
    void OnDestroy() override { destroyedNames.push_back(GetSceneObject().Name()); }
};

// On its way out destroys another root at once and leaves a new one in the dying scene.
class Meddler : public Engine::Component
{
public:
    // Has to be set by the scene's builder before the unload, since OnDestroy uses it without a
    // check.
    Engine::SceneObject* victim = nullptr;
    void OnDestroy() override
    {
        Engine::Object::DestroyImmediate(victim);
        Engine::SceneObject::Create("left")->AddComponent<Counted>();
    }
};

class SceneManagerTest : public ::testing::Test
{
protected:
    SceneManagerTest()
    {
        // The builder runs when the scene is loaded, not here. Objects it creates without naming a
        // scene land in the one being built, so "A" gets a root called "A-root".
        for (const char* name : {"A", "B", "C"})
            scenes().RegisterScene(name, [](Engine::Scene& scene)
                                   { Engine::SceneObject::Create(scene.Name() + "-root"); });
    }
    Engine::SceneManager& scenes() { return runtime.Scenes(); }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            runtime.Step(1.0f / 60.0f);
    }
    // Though declared last, it is constructed before the constructor's body runs, which already
    // needs it through scenes().
    Engine::Runtime runtime;
};
} // namespace

TEST_F(SceneManagerTest, ProgressHoldsAtNineTenthsUntilActivationIsAllowed)
{
    TestSupport::LogCapture log;
    auto op = scenes().LoadSceneAsync("A", Engine::LoadSceneMode::Additive);
    // Set before the first frame, so the load has no chance to finish on its own.
    op->SetAllowSceneActivation(false);
    Frames(10);
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    EXPECT_FALSE(op->IsDone());
    // While held back, the scene cannot be found by name, so callers do not meet a half-activated
    // scene.
    EXPECT_EQ(scenes().GetSceneByName("A"), nullptr);
    op->SetAllowSceneActivation(true);
    Frames(1);
    EXPECT_TRUE(op->IsDone());
    ASSERT_NE(scenes().GetSceneByName("A"), nullptr);
    EXPECT_NE(scenes().GetSceneByName("A")->Find("A-root"), nullptr);
    EXPECT_TRUE(log.Contains("Scene loaded: A (Additive)"));
}

TEST_F(SceneManagerTest, SingleLoadReplacesScenesButKeepsPersistentObjects)
{
    TestSupport::LogCapture log;
    scenes().LoadScene("A");
    Frames(1); // a plain load is built on the next frame: no frame without the scene
    ASSERT_NE(scenes().GetSceneByName("A"), nullptr);
    auto* keeper = Engine::SceneObject::Create("keeper");
    Engine::Object::DontDestroyOnLoad(keeper);
    // Gives the single load of "C" two scenes to replace, "A" and "B", not just the active one.
    scenes().LoadSceneAsync("B", Engine::LoadSceneMode::Additive);
    Frames(5);
    scenes().LoadScene("C");
    Frames(5);
    EXPECT_EQ(scenes().GetSceneByName("A"), nullptr);
    EXPECT_EQ(scenes().GetSceneByName("B"), nullptr);
    EXPECT_EQ(scenes().GetActiveScene()->Name(), "C");
    // DontDestroyOnLoad moves the object out of "A" into the persistent scene, which the single
    // load leaves alone.
    EXPECT_EQ(keeper->GetScene(), &scenes().PersistentScene());
    EXPECT_TRUE(log.Contains("Scene unloaded: A"));
    EXPECT_TRUE(log.Contains("Scene loaded: C (Single)"));
    EXPECT_FALSE(log.Contains("Untitled"));

    auto unload = scenes().UnloadSceneAsync("C");
    Frames(1);
    EXPECT_TRUE(unload->IsDone());
    EXPECT_TRUE(log.Contains("Scene unloaded: C"));
}

TEST_F(SceneManagerTest, UnknownSceneIsAnError)
{
    // The name is checked in the call itself: it throws without a frame being stepped.
    EXPECT_THROW(scenes().LoadSceneAsync("Nope", Engine::LoadSceneMode::Single), std::runtime_error);
}

TEST_F(SceneManagerTest, UnloadTearsDownRootsThatTeardownHooksRemoveOrLeave)
{
    scenes().RegisterScene("D",
                           [](Engine::Scene&)
                           {
                               auto& meddler =
                                   Engine::SceneObject::Create("meddler")->AddComponent<Meddler>();
                               // Stands between the meddler and its victim, so destroying the
                               // victim early changes the order that is seen.
                               Engine::SceneObject::Create("other")->AddComponent<Counted>();
                               meddler.victim = Engine::SceneObject::Create("victim");
                               meddler.victim->AddComponent<Counted>();
                           });
    scenes().LoadScene("D");
    Frames(5);
    destroyedNames.clear();
    // The roots are meddler, other, victim. Meddler's hook destroys "victim" at once and creates
    // "left", which goes next, and "other" follows. The victim's old place in the order must be
    // passed over without touching the dead object.
    scenes().UnloadSceneAsync("D");
    Frames(2);
    EXPECT_EQ(scenes().GetSceneByName("D"), nullptr);
    // The one left behind goes right after the hook that left it.
    EXPECT_EQ(destroyedNames, (std::vector<std::string>{"victim", "left", "other"}));
    // Also covers Meddler, which does not write its own name to the list.
    EXPECT_EQ(runtime.LiveComponentCount(), 0u);
}

TEST_F(SceneManagerTest, UnloadTearsDownRootsInTheirOrder)
{
    scenes().RegisterScene("E",
                           [](Engine::Scene&)
                           {
                               for (const char* name : {"first", "second", "third", "fourth"})
                                   Engine::SceneObject::Create(name)->AddComponent<Counted>();
                           });
    scenes().LoadScene("E");
    Frames(2);
    destroyedNames.clear();
    scenes().UnloadSceneAsync("E");
    Frames(1);
    EXPECT_EQ(destroyedNames, (std::vector<std::string>{"first", "second", "third", "fourth"}));
}

TEST_F(SceneManagerTest, ALoadedHandlerThatThrowsIsLoggedAndEveryPendingLoadGoesOn)
{
    TestSupport::LogCapture log;
    // Throws for each scene loaded, so both loads below run into it.
    scenes().OnSceneLoaded.Add([](Engine::Scene&, Engine::LoadSceneMode)
                               { throw std::runtime_error("handler"); });
    auto first = scenes().LoadSceneAsync("A", Engine::LoadSceneMode::Additive);
    auto second = scenes().LoadSceneAsync("B", Engine::LoadSceneMode::Additive);
    int completed = 0;
    // Counts calls, because completion has to be announced exactly once even though a handler
    // threw before it.
    first->OnCompleted.Add([&completed] { ++completed; });
    for (int i = 0; i < 6; ++i)
        runtime.Step(0.02f);
    EXPECT_TRUE(log.ContainsError("handler"));
    // An exception from a listener is not a failure of the load: the scene is there and the
    // operation ends normally.
    EXPECT_TRUE(first->IsDone() && !first->HasFailed());
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(second->IsDone());
    EXPECT_NE(scenes().GetSceneByName("B"), nullptr);
}
