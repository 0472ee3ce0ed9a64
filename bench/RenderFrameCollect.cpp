// The scene traversal every renderer runs once per frame: 1,000 opaque and 200 transparent
// mesh renderers under one camera (the transparent ones sorted back to front).
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Primitives.h"
#include "Engine/Render/RenderFrame.h"

#include <benchmark/benchmark.h>

namespace
{
using namespace Engine;

// Renderers in chains of range(1) objects (1: all roots); nothing moves between frames.
void BM_CollectFrame(benchmark::State& state)
{
    Runtime runtime;
    SceneObject::Create("Camera")->AddComponent<Camera>();
    auto mesh = Primitives::Cube();
    auto opaque = std::make_shared<Material>();
    auto glass = std::make_shared<Material>();
    glass->transparent = true;
    const int count = static_cast<int>(state.range(0));
    const int depth = static_cast<int>(state.range(1));
    Transform* previous = nullptr;
    for (int i = 0; i < count; ++i)
    {
        SceneObject* object = SceneObject::Create("Item", i % depth == 0 ? nullptr : previous);
        object->AddComponent<MeshFilter>(mesh);
        object->AddComponent<MeshRenderer>(i % 6 == 5 ? glass : opaque);
        object->GetTransform().SetPosition(
            {static_cast<float>(i % 40), static_cast<float>(i / 40), 5.0f + i % 7});
        previous = &object->GetTransform();
    }
    RenderFrame frame;
    for (auto _ : state)
    {
        frame.Collect();
        benchmark::DoNotOptimize(frame.cameras.front().transparent.data());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_CollectFrame)->Args({1200, 1})->Args({1000, 1})->Args({1000, 100})->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
