// Patch batching of 10,000 small mesh objects (24 vertices, two materials) over a 10 x 10 x 10 grid.

#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/MeshRenderer.h"
#include "VazeZavOzur/Geometry/Batcher/Scripts/MeshHelpers/Batching/AreaBatcher.h"

#include <benchmark/benchmark.h>
#include <random>

namespace
{

using VazeZavOzur::Geometry::Batcher::Scripts::MeshHelpers::Batching::AreaBatcher;

// Six separate quads of four vertices each give 24 vertices and 36 indices. The positions are a
// simple pattern, not a closed box, and every normal points up.
std::shared_ptr<Engine::Mesh> Box()
{
    auto mesh = std::make_shared<Engine::Mesh>();
    std::vector<std::uint32_t> triangles;
    for (int face = 0; face < 6; ++face)
    {
        // Taken before the face's corners are appended, so it is the index of the first of them.
        // Face 2 starts at 8 and adds the triangles 8, 9, 10 and 8, 10, 11.
        const auto base = static_cast<std::uint32_t>(mesh->vertices.size());
        for (int corner = 0; corner < 4; ++corner)
        {
            mesh->vertices.emplace_back(face * 0.1f, corner * 0.1f, (face + corner) * 0.05f);
            mesh->normals.emplace_back(0, 1, 0);
            mesh->uv[0].emplace_back(corner * 0.25f, face / 6.0f, 0, 0);
        }
        triangles.insert(triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    mesh->SetTriangles(triangles, 0);
    return mesh;
}

// The scene each benchmark builds for itself, outside its timed loop. The runtime is a member, so
// it exists before the constructor body creates objects and outlives every use of the batcher
// pointer.
struct Scenery
{
    Engine::Runtime runtime;
    AreaBatcher* batcher = nullptr;

    Scenery()
    {
        auto* root = Engine::SceneObject::Create("scenery");
        batcher = &root->AddComponent<AreaBatcher>();
        batcher->boundingBox = {100, 100, 100};
        // 100 units split into 10 segments make cells 10 units wide on each axis, 1,000 cells in
        // all.
        batcher->segmentCounts = {10, 10, 10};
        batcher->settings.UV0 = true;
        batcher->OnValidate();
        auto mesh = Box();
        std::shared_ptr<Engine::Material> materials[2] = {std::make_shared<Engine::Material>(),
                                                          std::make_shared<Engine::Material>()};
        materials[0]->name = "stone";
        materials[1]->name = "moss";
        // The fixed seed makes all three benchmarks work on the same positions.
        std::mt19937 random(42);
        std::uniform_real_distribution<float> coordinate(-49.0f, 49.0f);
        for (int i = 0; i < 10000; ++i)
        {
            auto* object = Engine::SceneObject::Create("rock", &root->GetTransform());
            const float x = coordinate(random);
            const float y = coordinate(random);
            object->GetTransform().SetPosition({x, y, coordinate(random)});
            object->AddComponent<Engine::MeshFilter>(mesh);
            // Alternating by index gives each material 5,000 of the objects.
            object->AddComponent<Engine::MeshRenderer>(materials[i % 2]);
        }
        runtime.Step(1.0f / 60.0f);
    }
};

// Init is repeated on the same batcher with nothing undone between iterations.
void SortIntoCells(benchmark::State& state)
{
    Scenery scenery;
    for (auto _ : state)
        scenery.batcher->Init();
}

// Merging from the unbatched state: 2,000 patch objects (one per cell and material) are created.
void Batch(benchmark::State& state)
{
    Scenery scenery;
    std::size_t patches = 0;
    for (auto _ : state)
    {
        scenery.batcher->Batch();
        // Read before Dispose, which takes the patches away again; the counter reports the last
        // iteration's number.
        patches = scenery.batcher->Patches().size();
        state.PauseTiming();
        scenery.batcher->Dispose();
        state.ResumeTiming();
    }
    state.counters["patches"] = static_cast<double>(patches);
}

// Destroying the patches and switching the sources back on; mostly the engine's object teardown.
void Dispose(benchmark::State& state)
{
    Scenery scenery;
    for (auto _ : state)
    {
        // The mirror image of Batch: here the merging is untimed, and each iteration has fresh
        // patches to destroy.
        state.PauseTiming();
        scenery.batcher->Batch();
        state.ResumeTiming();
        scenery.batcher->Dispose();
    }
}

} // namespace

BENCHMARK(SortIntoCells)->Unit(benchmark::kMillisecond);
BENCHMARK(Batch)->Unit(benchmark::kMillisecond);
BENCHMARK(Dispose)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
