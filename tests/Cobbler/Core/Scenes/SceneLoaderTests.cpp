/*
 * Checks the scene loader on its own, with empty scenes in a runtime stepped by hand. Loads and
 * unloads make progress only in a step, so the tests pin down the frame in which each effect
 * shows: a load's task completes before its scene appears, and an unload takes effect after the
 * call has returned.
 */
#include "Cobbler/Core/Scenes/SceneLoader.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/SceneObject.h"

#include <gtest/gtest.h>
#include <stdexcept>

using Core::Scenes::SceneLoader;
using Core::Scenes::SceneType;

namespace
{
class SceneLoaderTest : public ::testing::Test
{
protected:
    SceneLoaderTest()
    {
        // The scenes have to be registered under the names the loader derives from the enum
        // values, or its loads would find nothing.
        for (const char* name : {"Loading", "Game", "Ui"})
            runtime.Scenes().RegisterScene(name, [](Engine::Scene&) {});
    }
    void Frame() { runtime.Step(1.0f / 60.0f); }

    Engine::Runtime runtime;
    SceneLoader loader;
};

// Keeps references across the suspension, so the loader and the flag must outlive the load.
Engine::Async::Task<void> LoadAndFlag(SceneLoader& loader, SceneType type, bool& done)
{
    co_await loader.LoadSceneAsync(type, Engine::LoadSceneMode::Additive);
    done = true;
}
} // namespace

TEST_F(SceneLoaderTest, NamesAreTheValueNames)
{
    EXPECT_EQ(loader.GetSceneNameByType(SceneType::Loading), "Loading");
    EXPECT_EQ(loader.GetSceneNameByType(SceneType::Game), "Game");
    EXPECT_EQ(loader.GetSceneNameByType(SceneType::Ui), "Ui");
}

TEST_F(SceneLoaderTest, CompletesWhenReadyAndActivationFollows)
{
    bool done = false;
    // Nobody awaits the task; stepping the runtime carries it on to the flag.
    LoadAndFlag(loader, SceneType::Game, done).Forget();
    int frames = 0;
    // The cap of 20 frames turns a load that never completes into a failed assertion instead of an
    // endless loop.
    while (!done && frames < 20)
    {
        Frame();
        ++frames;
    }
    ASSERT_TRUE(done);
    // The task completes as soon as activation is allowed, before the activation itself.
    EXPECT_EQ(runtime.Scenes().GetSceneByName("Game"), nullptr);
    Frame();
    EXPECT_NE(runtime.Scenes().GetSceneByName("Game"), nullptr);
}

TEST_F(SceneLoaderTest, UnloadStartsAndReturnsAtOnce)
{
    loader.LoadScene("Loading");
    Frame();
    Frame();
    Frame();
    ASSERT_NE(runtime.Scenes().GetSceneByName("Loading"), nullptr);
    loader.UnloadSceneAsync(SceneType::Loading);
    // Still there in the frame of the call; the next step removes it.
    EXPECT_NE(runtime.Scenes().GetSceneByName("Loading"), nullptr);
    Frame();
    EXPECT_EQ(runtime.Scenes().GetSceneByName("Loading"), nullptr);
}
