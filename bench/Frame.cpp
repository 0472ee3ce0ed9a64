// One headless frame of a busy scene: scene objects whose components update every frame, plus
// running tweens (arguments: objects, tweens); and killing tweens by target.
#include "Engine/Core/Component.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Tweening/Tweens.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace
{
constexpr float FrameStep = 1.0f / 60.0f;
// Long enough that no tween finishes while the benchmark runs.
constexpr float TweenDuration = 1.0e6f;

class Spinner : public Engine::Component
{
public:
    void Update() override { GetTransform().Rotate({0.0f, 1.0f, 0.0f}); }
};

void BM_Frame(benchmark::State& state)
{
    const auto objects = static_cast<int>(state.range(0));
    const auto tweens = static_cast<int>(state.range(1));
    Engine::Runtime runtime;
    std::vector<Engine::SceneObject*> created;
    for (int i = 0; i < objects; ++i)
    {
        auto* object = Engine::SceneObject::Create("object " + std::to_string(i));
        object->AddComponent<Spinner>();
        created.push_back(object);
    }
    for (int i = 0; i < tweens; ++i)
    {
        auto& target = created[static_cast<std::size_t>(i) % created.size()]->GetTransform();
        Engine::Tweening::Tweens::Move(&target, {static_cast<float>(i), 1.0f, 2.0f}, TweenDuration);
    }
    runtime.Step(FrameStep); // Awake/Start and the tweens' start values happen here, not in the loop
    for (auto _ : state)
        runtime.Step(FrameStep);
    state.counters["tweens"] = static_cast<double>(Engine::Tweening::Tweens::ActiveCount());
}
BENCHMARK(BM_Frame)->Args({1000, 0})->Args({1000, 1000})->Unit(benchmark::kMicrosecond);

// Killing the tweens of every one of n objects (two each), as a level does when it clears its
// shoe: the cost per kill must not grow with the number of running tweens.
void BM_KillEveryTarget(benchmark::State& state)
{
    const auto objects = static_cast<int>(state.range(0));
    Engine::Runtime runtime;
    std::vector<Engine::SceneObject*> created;
    for (int i = 0; i < objects; ++i)
        created.push_back(Engine::SceneObject::Create("object " + std::to_string(i)));
    for (auto _ : state)
    {
        state.PauseTiming();
        for (auto* object : created)
        {
            Engine::Tweening::Tweens::Move(&object->GetTransform(), {1.0f, 2.0f, 3.0f}, TweenDuration);
            Engine::Tweening::Tweens::Scale(&object->GetTransform(), 2.0f, TweenDuration);
        }
        state.ResumeTiming();
        for (auto* object : created)
            Engine::Tweening::Tweens::Kill(&object->GetTransform());
        state.PauseTiming();
        runtime.Step(FrameStep); // drops the killed tweens
        state.ResumeTiming();
    }
    state.SetComplexityN(objects);
}
BENCHMARK(BM_KillEveryTarget)->Arg(500)->Arg(2000)->Arg(8000)->Complexity()->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
