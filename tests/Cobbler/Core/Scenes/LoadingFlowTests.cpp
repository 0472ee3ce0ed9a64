/*
 * Plays the whole start-up flow, from the splash scene through the loading scene to the game and
 * UI scenes, and checks the loading bar against the real state of the scenes. Boot() registers
 * scenes whose builders run when each one loads, then starts the first; from there the flow moves
 * only when a test steps the runtime. The number of load frames and the fill duration decide
 * whether the bar or the loads finish first, and each test picks another balance.
 */
#include "Cobbler/Core/Scenes/SceneLoader.h"
#include "Cobbler/Installers/LoadingSceneInstaller.h"
#include "Cobbler/Installers/SplashSceneInstaller.h"
#include "Cobbler/UI/Widget/LoadingBarWidget.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Di/DiContainer.h"
#include "Engine/Di/ProjectContext.h"
#include "Engine/Di/SceneContext.h"
#include "Engine/UI/Image.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>

namespace
{
constexpr float Dt = 1.0f / 60.0f;

// Splash -> Loading -> Game + Ui, with the real initers and a bar of the given duration.
class LoadingFlowTest : public ::testing::Test
{
protected:
    // Call once per test, before any stepping. `loadFrames` sets how long scene loads take,
    // `fillDuration` is in seconds, and `registerUi` = false leaves "Ui" unknown to the scene
    // manager so that its load fails.
    void Boot(int loadFrames, float fillDuration, bool registerUi = true)
    {
        auto& scenes = runtime.Scenes();
        scenes.SetLoadFrames(loadFrames);
        scenes.RegisterScene("Splash",
                             [](Engine::Scene&)
                             {
                                 auto* context = Engine::SceneObject::Create("SceneContext");
                                 auto& installer = context->AddComponent<Installers::SplashSceneInstaller>();
                                 context->AddComponent<Engine::Di::SceneContext>().AddInstaller(installer);
                             });
        scenes.RegisterScene(
            "Loading",
            [this, fillDuration](Engine::Scene&)
            {
                auto* barObject = Engine::SceneObject::CreateUi("Bar");
                auto& fill = barObject->AddComponent<Engine::UI::Image>();
                fill.SetFillAmount(0.0f);
                auto& bar = barObject->AddComponent<UI::Widget::LoadingBarWidget>(fill, fillDuration);
                // Set only when the loading scene is built, so it is empty during the splash
                // scene.
                barRef = &bar;
                auto* context = Engine::SceneObject::Create("SceneContext");
                auto& installer = context->AddComponent<Installers::LoadingSceneInstaller>(bar);
                context->AddComponent<Engine::Di::SceneContext>().AddInstaller(installer);
            });
        scenes.RegisterScene("Game", [](Engine::Scene&) {});
        if (registerUi)
            scenes.RegisterScene("Ui", [](Engine::Scene&) {});
        // The loader is bound at project level and the context is built before the first scene
        // loads, so the binding is there when the scene installers run.
        project.AddInstaller([](Engine::Di::DiContainer& c)
                             { c.Bind<Core::Scenes::SceneLoader>().AsSingle(); });
        project.Build();
        scenes.LoadScene("Splash");
    }

    bool Loaded(const char* name) { return runtime.Scenes().GetSceneByName(name) != nullptr; }
    // Dereferences `barRef` unchecked: call it only while the loading scene is alive.
    float Fill() { return barRef->LoadingFillImage()->FillAmount(); }

    // Steps until `done` or the frame limit; the frame index it stopped at.
    template <class F> int StepUntil(F done, int limit = 600)
    {
        // The test comes before the step, so 0 means that `done` held already. Running out of
        // frames gives -1, which is why callers assert a result of at least 0.
        for (int frame = 0; frame < limit; ++frame)
        {
            if (done())
                return frame;
            runtime.Step(Dt);
        }
        return -1;
    }

    // Runs before the members are destroyed, so the runtime and its scenes still exist while the
    // project's bindings go.
    ~LoadingFlowTest() override { project.Dispose(); }

    Engine::Runtime runtime;
    Engine::Di::ProjectContext project;
    Engine::Ref<UI::Widget::LoadingBarWidget> barRef;
};
} // namespace

TEST_F(LoadingFlowTest, BarWaitsAtNineTenthsUntilBothScenesAreReadyThenUnloadsAfterTheFill)
{
    TestSupport::LogCapture log;
    Boot(/*loadFrames*/ 40, /*fillDuration*/ 0.1f);
    ASSERT_GE(StepUntil([&] { return Loaded("Loading") && barRef; }), 0);
    // The fill animation toward 0.9 is far shorter than the loads: the bar holds there.
    StepUntil([&] { return Fill() >= 0.9f; });
    // At 60 steps a second the 0.1 s fill takes about 6 frames against 40 for the loads, so these
    // 20 steps still fall inside the wait.
    for (int i = 0; i < 20; ++i)
    {
        runtime.Step(Dt);
        ASSERT_FALSE(Loaded("Game") && Loaded("Ui"));
        EXPECT_FLOAT_EQ(Fill(), 0.9f);
    }
    bool sawFullBarWithLoadingAlive = false;
    const int frames = StepUntil(
        [&]
        {
            // `barRef` is tested first because the widget goes away with its scene, and Fill()
            // would then have nothing to read.
            if (barRef && Fill() >= 1.0f && Loaded("Loading"))
            {
                sawFullBarWithLoadingAlive = true;
                // The bar may be full only once both scenes are in.
                EXPECT_TRUE(Loaded("Game") && Loaded("Ui"));
            }
            return !Loaded("Loading");
        });
    ASSERT_GE(frames, 0);
    EXPECT_TRUE(sawFullBarWithLoadingAlive);
    EXPECT_TRUE(Loaded("Game"));
    EXPECT_TRUE(Loaded("Ui"));
    EXPECT_TRUE(log.Contains("Scene unloaded: Loading"));
}

TEST_F(LoadingFlowTest, FastLoadsGoStraightOnToFullAndTheUnloadFollowsThatAnimation)
{
    Boot(/*loadFrames*/ 1, /*fillDuration*/ 1.0f);
    ASSERT_GE(StepUntil([&] { return Loaded("Loading") && barRef; }), 0);
    ASSERT_GE(StepUntil([&] { return Loaded("Game") && Loaded("Ui"); }), 0);
    // Both scenes are in long before the bar could reach 0.9: it heads for 1 without a stop.
    float previous = Fill();
    // A full fill takes 1 s, or 60 frames, while the loads take about one each, so the bar is
    // still in its first half.
    EXPECT_LT(previous, 0.5f);
    StepUntil(
        [&]
        {
            // Must come before Fill(), which can't be read once the loading scene has gone.
            if (!Loaded("Loading"))
                return true;
            EXPECT_GE(Fill(), previous);
            previous = Fill();
            return false;
        });
    // The last value read while the scene was alive: the bar had filled completely before the
    // unload.
    EXPECT_FLOAT_EQ(previous, 1.0f);
    EXPECT_FALSE(Loaded("Loading"));
}

TEST_F(LoadingFlowTest, AMissingSceneEndsTheFlowWithAnErrorAndLoadingStays)
{
    TestSupport::LogCapture log;
    Boot(/*loadFrames*/ 2, /*fillDuration*/ 0.1f, /*registerUi*/ false);
    // The condition never holds, so this simply runs 120 frames, or 2 s, far more than the 0.1 s
    // fill needs.
    StepUntil([] { return false; }, 120);
    EXPECT_TRUE(log.ContainsError("Scene 'Ui' cannot be loaded"));
    EXPECT_TRUE(Loaded("Loading"));
    // The bar gets to its waiting point but not past it, since the last stretch needs both scenes.
    EXPECT_FLOAT_EQ(Fill(), 0.9f);
}
