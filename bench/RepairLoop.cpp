// The repair loop headless: one frame of spraying (touch input, tool, brush, counters, meters,
// particles, tweens, the level loop), the game's start (splash, loading, main screen) up to the
// first shoe and the frames after its spawn, the frames a colouring stage starts in, and the
// allocations of the touch input's tick.
#include "Cobbler/FixStates/FixState.h"
#include "Cobbler/Game/Input/GameInputController.h"
#include "Cobbler/Game/Level/LevelController.h"
#include "Cobbler/Game/Painting/SprayingProgressProvider.h"
#include "Cobbler/Game/Units/ShoeView.h"
#include "Content/Scenes/GameScene.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Di/DiContainer.h"
#include "Engine/Host/LaunchOptions.h"
#include "Engine/Host/ScriptedInput.h"
#include "Engine/UI/EventSystem.h"
#include "Main/GameBoot.h"

#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <new>

// Counting replacements of the global allocation functions; GCC sees the malloc/free pair
// behind new/delete once inlined and warns about a mismatch that is none.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

namespace
{
std::atomic<long long> allocations{0};
}

void* operator new(std::size_t size)
{
    ++allocations;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

namespace
{
constexpr float Dt = 1.0f / 60.0f;

// The game booted headless, as `cobbler --headless` does.
struct HeadlessGame
{
    HeadlessGame() : script(runtime)
    {
        Engine::Application::SetPersistentDataPath(dataDir.string());
        Engine::Screen::SetSize(540, 960);
        options.headless = true;
        StartGame(options);
    }
    ~HeadlessGame()
    {
        StopGame();
        std::filesystem::remove_all(dataDir);
    }
    // The level loop once the main screen has spawned the first shoe, else null.
    Game::Level::LevelController* Level() const
    {
        auto game = SceneContainer(Content::GameScene::Name);
        auto level = game ? game->Resolve<Game::Level::LevelController>() : nullptr;
        return level && level->CurrentGameData().ShoeController ? level.get() : nullptr;
    }

    const std::filesystem::path dataDir = std::filesystem::temp_directory_path() / "cobbler-bench-repair";
    Engine::Runtime runtime;
    Engine::Host::ScriptedInput script;
    Engine::Host::LaunchOptions options;
};

void BM_RepairSprayFrame(benchmark::State& state)
{
    HeadlessGame repair;
    Game::Level::LevelController* level = nullptr;
    while (!(level = repair.Level()))
        repair.runtime.Step(Dt);
    auto& runtime = repair.runtime;
    for (int i = 0; i < 3; ++i)
        level->CurrentState()->OnCompleteState.Raise(); // on to the paint stage
    level->StartLevel();
    for (int i = 0; i < 60; ++i)
        runtime.Step(Dt); // the camera arrives, the counters count
    // A finger sweeping back and forth over the shoe.
    Engine::Input::QueueTouchDown(0, {150.0f, 520.0f});
    runtime.Step(Dt);
    int frame = 0;
    for (auto _ : state)
    {
        const float t = static_cast<float>(frame++) * Dt;
        Engine::Input::QueueTouchMove(
            0, {270.0f + 140.0f * std::sin(3.0f * t), 520.0f + 60.0f * std::sin(0.7f * t)});
        runtime.Step(Dt);
    }
    // Evidence that the frames painted: the painted share when the run ended.
    state.counters["painted"] = level->CurrentGameData()
                                    .ShoeController->View()
                                    ->GetSprayProgress(Game::Units::ShoeController::ShoeState::Paint)
                                    .Progress();
}
BENCHMARK(BM_RepairSprayFrame)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

void BM_GameStartToFirstShoe(benchmark::State& state)
{
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        HeadlessGame repair;
        int frames = 1;
        for (repair.runtime.Step(Dt); !repair.Level() && frames < 600; ++frames)
            repair.runtime.Step(Dt);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        state.counters["frames"] = frames;
    }
}
BENCHMARK(BM_GameStartToFirstShoe)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// The ten frames after the first shoe's spawn, in which its hidden bodies are made ready (bakes,
// first counts, ray trees); "slowest_us" is the slowest of them, averaged over the iterations.
// Iterations after the first spawn models an earlier one built, as a game's later spawns do.
void BM_FramesAfterSpawn(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    double slowest = 0.0;
    for (auto _ : state)
    {
        HeadlessGame repair;
        while (!repair.Level())
            repair.runtime.Step(Dt);
        double total = 0.0;
        double worst = 0.0;
        for (int i = 0; i < 10; ++i)
        {
            const auto start = Clock::now();
            repair.runtime.Step(Dt);
            const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
            total += seconds;
            worst = std::max(worst, seconds);
        }
        state.SetIterationTime(total);
        slowest += worst;
    }
    state.counters["slowest_us"] = slowest * 1e6 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FramesAfterSpawn)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(10);

// The start of a colouring stage (1 foam, 2 water, 3 paint): the completion of the stage before,
// which runs the step's Init (data object, tools and the stage's body shown, the shoe restarted),
// and the two frames after it (what woke starts, the meter's first look, the game screen's
// coverage meter). "quiet" is two frames of the same stage a second later.
void BM_ColouringStageStart(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    double quiet = 0.0;
    for (auto _ : state)
    {
        HeadlessGame repair;
        Game::Level::LevelController* level = nullptr;
        while (!(level = repair.Level()))
            repair.runtime.Step(Dt);
        auto frames = [&repair](int count)
        {
            for (int i = 0; i < count; ++i)
                repair.runtime.Step(Dt);
        };
        frames(60); // the main screen's wait, as long as the stitching takes at least
        for (int i = 1; i < state.range(0); ++i)
        {
            level->CurrentState()->OnCompleteState.Raise();
            frames(60);
        }
        const auto start = Clock::now();
        level->CurrentState()->OnCompleteState.Raise();
        frames(2);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        frames(60);
        const auto calm = Clock::now();
        frames(2);
        quiet += std::chrono::duration<double, std::micro>(Clock::now() - calm).count();
    }
    state.counters["quiet_us"] = quiet / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ColouringStageStart)
    ->DenseRange(1, 3)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(20);

// Allocations inside GameInputController::Tick with two fingers down, one moving; without
// subscribers nothing is allocated, with them only the events' raising does.
void BM_InputTickAllocations(benchmark::State& state)
{
    Engine::Runtime runtime;
    Engine::Screen::SetSize(540, 960);
    Engine::SceneObject::Create("EventSystem")->AddComponent<Engine::UI::EventSystem>();
    Game::Input::GameInputController input;
    input.Initialize();
    if (state.range(0) != 0)
    {
        input.OnTouchHeld.Add([](Game::Input::TouchData) {});
        input.OnSwipeInProgress.Add([](Engine::Vector3, Engine::Vector3) {});
    }
    Engine::Input::QueueTouchDown(0, {100.0f, 100.0f});
    Engine::Input::QueueTouchDown(1, {300.0f, 300.0f});
    runtime.Step(Dt);
    long long inTick = 0;
    long long ticks = 0;
    int frame = 0;
    for (auto _ : state)
    {
        Engine::Input::QueueTouchMove(0, {100.0f + static_cast<float>(frame++ % 200), 100.0f});
        runtime.Step(Dt);
        const long long before = allocations.load();
        input.Tick();
        inTick += allocations.load() - before;
        ++ticks;
    }
    state.counters["allocs/tick"] = static_cast<double>(inTick) / static_cast<double>(ticks);
}
BENCHMARK(BM_InputTickAllocations)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
