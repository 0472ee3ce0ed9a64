// Unloading a scene of n roots, each with a component whose teardown hooks run: the frame that
// destroys them, and nothing else (the load happens outside the timing).
#include "Engine/Core/Component.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/SceneObject.h"

#include <benchmark/benchmark.h>
#include <cstdio>

namespace
{
using namespace Engine;

constexpr float FrameStep = 1.0f / 60.0f;

struct Counted : Component
{
    static inline int destroyed = 0;
    void OnDestroy() override { ++destroyed; }
};

void BM_UnloadScene(benchmark::State& state)
{
    Runtime runtime;
    // The scene's load and unload lines, once per iteration, are left out; errors still show.
    const Log::Sink previous = Log::SetSink(
        [](LogLevel level, std::string_view line)
        {
            if (level == LogLevel::Error)
                std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
        });
    const int count = static_cast<int>(state.range(0));
    runtime.Scenes().RegisterScene("Crowd",
                                   [count](Scene&)
                                   {
                                       for (int i = 0; i < count; ++i)
                                           SceneObject::Create("Item")->AddComponent<Counted>();
                                   });
    runtime.Scenes().SetLoadFrames(1);
    for (auto _ : state)
    {
        state.PauseTiming();
        auto load = runtime.Scenes().LoadSceneAsync("Crowd", LoadSceneMode::Additive);
        while (!load->IsDone())
            runtime.Step(FrameStep);
        auto unload = runtime.Scenes().UnloadSceneAsync("Crowd");
        Counted::destroyed = 0;
        state.ResumeTiming();
        runtime.Step(FrameStep);
        if (!unload->IsDone() || Counted::destroyed != count)
            state.SkipWithError("the scene was not unloaded in one frame");
    }
    state.SetComplexityN(count);
    Log::SetSink(previous);
}
BENCHMARK(BM_UnloadScene)
    ->RangeMultiplier(10)
    ->Range(100, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

} // namespace

BENCHMARK_MAIN();
