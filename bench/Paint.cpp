// Painting kit costs on a 20,000-triangle sphere with a 1024x1024 paintable texture.
#include "../tests/Engine/Paint/PaintMeshes.h"
#include "../tests/Engine/Paint/PaintScene.h"
#include "Engine/Core/Transform.h"
#include "Engine/Paint/StrokeKernel.h"
#include "Engine/Paint/TexelSurface.h"
#include "Reference/PaintReference.h"

#include <array>
#include <benchmark/benchmark.h>
#include <cmath>
#include <utility>
#include <vector>

namespace
{
constexpr int TextureSize = 1024;
// 2 x 100 x 100 triangles.
std::shared_ptr<Engine::Mesh> BenchMesh()
{
    return PaintMeshes::Sphere(1.0f, 100, 100);
}

// Brush centres along a wavy loop over the sphere, as a finger would drag a spray.
std::vector<Engine::Vector3> Path(int count)
{
    std::vector<Engine::Vector3> points;
    for (int i = 0; i < count; ++i)
    {
        const float t = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
        const Engine::Vector3 d(std::cos(t), 0.5f * std::sin(3.0f * t), std::sin(t));
        points.push_back(glm::normalize(d));
    }
    return points;
}

struct Scene
{
    Engine::Runtime runtime;
    PaintScene::Painted painted;

    Scene() : painted(PaintScene::MakePaintable(BenchMesh(), TextureSize, TextureSize, {0, 0, 0, 0}))
    {
        painted.object->GetTransform().SetLocalScale({1.2f, 0.9f, 1.0f});
        painted.counter->Count();
    }
};

void BM_BakeSurface(benchmark::State& state)
{
    const auto mesh = BenchMesh();
    for (auto _ : state)
        benchmark::DoNotOptimize(Engine::Paint::TexelSurface::Bake(*mesh, TextureSize, TextureSize));
}
BENCHMARK(BM_BakeSurface)->Unit(benchmark::kMillisecond);

// A layer made on a mesh whose earlier layers are all gone, as in a later spawn of the same
// model: its first count, which takes up (or makes) its surface.
void BM_LaterLayerOnABakedMesh(benchmark::State& state)
{
    Engine::Runtime runtime;
    const auto mesh = BenchMesh();
    const auto first = PaintScene::MakePaintable(mesh, TextureSize, TextureSize, {0, 0, 0, 0});
    first.paint->Surface();
    Engine::SceneObject::DestroyImmediate(first.object);
    for (auto _ : state)
    {
        state.PauseTiming();
        const auto later = PaintScene::MakePaintable(mesh, TextureSize, TextureSize, {0, 0, 0, 0});
        state.ResumeTiming();
        later.counter->Count();
        benchmark::DoNotOptimize(later.counter->RedRatio());
        state.PauseTiming();
        Engine::SceneObject::DestroyImmediate(later.object);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LaterLayerOnABakedMesh)->Unit(benchmark::kMillisecond);

// One frame of a moving brush: a soft dab swept from the last frame's centre, with the colour
// alternating so that every frame really changes texels. Radius in hundredths of the sphere's.
template <class PaintFrame> void StrokeFrames(benchmark::State& state, PaintFrame&& paintFrame)
{
    const float radius = static_cast<float>(state.range(0)) / 100.0f;
    const auto path = Path(240);
    std::size_t frame = 0;
    double touched = 0;
    double changed = 0;
    for (auto _ : state)
    {
        auto stroke = PaintScene::Dab(path[(frame + 1) % path.size()], radius,
                                      frame % 2 ? Engine::Color(1, 0, 0, 1) : Engine::Color(0, 0, 1, 1),
                                      Engine::Paint::BlendMode::PaintColor, 0.5f);
        stroke.from = path[frame % path.size()];
        const auto [t, c] = paintFrame(stroke);
        touched += static_cast<double>(t);
        changed += static_cast<double>(c);
        ++frame;
    }
    state.counters["touched/frame"] = benchmark::Counter(touched / static_cast<double>(frame));
    state.counters["changed/frame"] = benchmark::Counter(changed / static_cast<double>(frame));
    state.counters["time/touched"] =
        benchmark::Counter(touched, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The staged loop with the counter kept current.
void BM_StrokePerFrame(benchmark::State& state)
{
    Scene scene;
    StrokeFrames(state,
                 [&](const Engine::Paint::BrushStroke& stroke)
                 {
                     const auto r = scene.painted.paint->Paint(stroke);
                     return std::pair(r.touched, r.changed);
                 });
}

// The same with the four-lane build, as a processor without AVX2 runs it.
void BM_StrokePerFrameFourLanes(benchmark::State& state)
{
    Engine::Paint::StrokeKernel::wideLanes = false;
    BM_StrokePerFrame(state);
    Engine::Paint::StrokeKernel::wideLanes = Engine::Paint::StrokeKernel::WideLanesAvailable();
}

// The first-written loop on the same surface and texture, as the yardstick.
void BM_StrokePerFrameReference(benchmark::State& state)
{
    Scene scene;
    const auto* surface = scene.painted.paint->Surface();
    auto& pixels = scene.painted.paint->Texture()->MutablePixels();
    const Engine::Matrix4x4 world = scene.painted.object->GetTransform().LocalToWorldMatrix();
    StrokeFrames(state,
                 [&](const Engine::Paint::BrushStroke& stroke)
                 {
                     const auto r = PaintReference::Paint(*surface, pixels, TextureSize, TextureSize, world,
                                                          stroke, 128);
                     return std::pair(r.touched, r.changed);
                 });
}
void Radii(benchmark::internal::Benchmark* b)
{
    for (const int radius : {5, 10, 20, 40, 80})
        b->Arg(radius);
    b->Unit(benchmark::kMicrosecond);
}
BENCHMARK(BM_StrokePerFrameReference)->Apply(Radii);
BENCHMARK(BM_StrokePerFrame)->Apply(Radii);
BENCHMARK(BM_StrokePerFrameFourLanes)->Apply(Radii);

void BM_RatioRead(benchmark::State& state)
{
    Scene scene;
    for (auto _ : state)
        benchmark::DoNotOptimize(scene.painted.counter->RedRatio());
}
BENCHMARK(BM_RatioRead);

void BM_FullRecount(benchmark::State& state)
{
    Scene scene;
    for (auto _ : state)
    {
        scene.painted.counter->Count();
        benchmark::DoNotOptimize(scene.painted.counter->RedRatio());
    }
}
BENCHMARK(BM_FullRecount)->Unit(benchmark::kMicrosecond);

// Yardsticks for the recount: the same texels read in grid order (as the first recount did)
// and the same number of texels read as one linear span.
template <class Pixels> void CountSolid(benchmark::State& state, Pixels&& forEachPixel)
{
    Scene scene;
    const auto& pixels = scene.painted.paint->Texture()->Pixels();
    for (auto _ : state)
    {
        std::array<std::size_t, 4> solid{};
        forEachPixel(*scene.painted.paint->Surface(),
                     [&](std::uint32_t p)
                     {
                         const Engine::Color32 c = pixels[p];
                         solid[0] += c.r >= 128;
                         solid[1] += c.g >= 128;
                         solid[2] += c.b >= 128;
                         solid[3] += c.a >= 128;
                     });
        benchmark::DoNotOptimize(solid);
    }
}

void BM_CountGridOrder(benchmark::State& state)
{
    CountSolid(state,
               [](const Engine::Paint::TexelSurface& surface, auto&& visit)
               {
                   for (const std::uint32_t p : surface.PixelIndices())
                       visit(p);
               });
}
BENCHMARK(BM_CountGridOrder)->Unit(benchmark::kMicrosecond);

void BM_CountLinearSpan(benchmark::State& state)
{
    CountSolid(state,
               [](const Engine::Paint::TexelSurface& surface, auto&& visit)
               {
                   const auto used = static_cast<std::uint32_t>(surface.UsedTexelCount());
                   for (std::uint32_t p = 0; p < used; ++p)
                       visit(p);
               });
}
BENCHMARK(BM_CountLinearSpan)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
