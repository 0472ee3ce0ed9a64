// The scene traversal every renderer runs once per frame: mesh renderers under one camera, one
// in six transparent (sorted back to front), in a block in front of the camera with a quarter
// of them behind it or far off to a side (culled). Beside it, on the same scenes, the
// first-written collection (casts per object, no culling) with the UI left out of both.
// Arguments: renderers, chain length (1: all roots), and what changes between frames (0:
// nothing; 1: every tenth object moves; 2: one object is switched off or on, which changes the
// hierarchy).
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Primitives.h"
#include "Engine/Render/RenderFrame.h"
#include "Reference/RenderCollectReference.h"

#include <benchmark/benchmark.h>

namespace
{
using namespace Engine;

// `count` renderers in chains of `depth` objects (1: all roots); returns their objects.
std::vector<SceneObject*> BuildScene(int count, int depth)
{
    std::vector<SceneObject*> objects;
    // Far enough back to see the whole block.
    SceneObject::Create("Camera")->AddComponent<Camera>().GetTransform().SetPosition({0, 0, -70});
    auto mesh = Primitives::Cube();
    auto opaque = std::make_shared<Material>();
    auto glass = std::make_shared<Material>();
    glass->transparent = true;
    Transform* previous = nullptr;
    for (int i = 0; i < count; ++i)
    {
        SceneObject* object = SceneObject::Create("Item", i % depth == 0 ? nullptr : previous);
        object->AddComponent<MeshFilter>(mesh);
        object->AddComponent<MeshRenderer>(i % 6 == 5 ? glass : opaque);
        // A block 40 wide, 40 high and as deep as it takes, from z = 5.
        Vector3 position{static_cast<float>(i % 40) - 20.0f, static_cast<float>(i / 40 % 40) - 20.0f,
                         5.0f + static_cast<float>(i / 1600)};
        if (i % 4 == 3) // behind the camera, or far to the right
            position = i % 8 == 3 ? Vector3(position.x, position.y, -80.0f - position.z)
                                  : position + Vector3(5000, 0, 0);
        object->GetTransform().SetPosition(position);
        previous = &object->GetTransform();
        objects.push_back(object);
    }
    return objects;
}

// The change between two frames that the third argument names.
void Change(const std::vector<SceneObject*>& objects, int change, int frame)
{
    if (change == 1)
        for (std::size_t i = static_cast<std::size_t>(frame % 10); i < objects.size(); i += 10)
        {
            Transform& t = objects[i]->GetTransform();
            // Back and forth, so that nothing drifts out of view over many frames.
            t.SetLocalPosition(t.LocalPosition() + Vector3(frame / 10 % 2 == 0 ? 0.01f : -0.01f, 0, 0));
        }
    else if (change == 2)
        objects[objects.size() / 2]->SetActive(frame % 2 == 0);
}

void BM_CollectFrame(benchmark::State& state)
{
    Runtime runtime;
    const int count = static_cast<int>(state.range(0));
    const auto objects = BuildScene(count, static_cast<int>(state.range(1)));
    RenderFrame frame;
    int frames = 0;
    for (auto _ : state)
    {
        Change(objects, static_cast<int>(state.range(2)), ++frames);
        frame.Collect();
        benchmark::DoNotOptimize(frame.cameras.front().transparent.data());
    }
    state.counters["drawn"] =
        static_cast<double>(frame.cameras.front().opaque.size() + frame.cameras.front().transparent.size());
    state.SetItemsProcessed(state.iterations() * count);
}

void BM_CollectFrameReference(benchmark::State& state)
{
    Runtime runtime;
    const int count = static_cast<int>(state.range(0));
    const auto objects = BuildScene(count, static_cast<int>(state.range(1)));
    std::size_t drawn = 0;
    int frames = 0;
    for (auto _ : state)
    {
        Change(objects, static_cast<int>(state.range(2)), ++frames);
        const auto collected = RenderCollectReference::Collect();
        const CameraPass& pass = collected.passes.front();
        drawn = pass.opaque.size() + pass.transparent.size();
        benchmark::DoNotOptimize(pass.transparent.data());
    }
    state.counters["drawn"] = static_cast<double>(drawn);
    state.SetItemsProcessed(state.iterations() * count);
}

void Sizes(benchmark::internal::Benchmark* b)
{
    for (const int change : {0, 1, 2})
        for (const int count : {1000, 10000, 100000})
            for (const int depth : {1, 100})
                b->Args({count, depth, change});
    b->Unit(benchmark::kMicrosecond);
}
BENCHMARK(BM_CollectFrame)->Apply(Sizes);
BENCHMARK(BM_CollectFrameReference)->Apply(Sizes);
} // namespace

BENCHMARK_MAIN();
