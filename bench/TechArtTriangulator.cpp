// Ear-clipping triangulation of clockwise star-shaped outlines: the library's passes (grid inside test,
// loop instead of recursion) against the direct transcription of the written algorithm.

#include "Reference/TriangulatorReference.h"
#include "VazeZavOzur/Geometry/Triangulation/Triangulator.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

namespace
{

std::vector<Engine::Vector3> Outline(int count)
{
    std::mt19937 random(42);
    std::uniform_real_distribution<float> radius(0.3f, 1.0f);
    std::uniform_real_distribution<float> jitter(-0.4f, 0.4f);
    std::vector<Engine::Vector3> points;
    for (int i = 0; i < count; ++i)
    {
        const float angle = -(static_cast<float>(i) + 0.5f + jitter(random)) * 2.0f * Engine::Math::Pi / count;
        const float r = radius(random);
        points.emplace_back(r * std::cos(angle), r * std::sin(angle), 0.0f);
    }
    return points;
}

void Library(benchmark::State& state)
{
    const auto outline = Outline(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(VazeZavOzur::Geometry::Triangulation::Triangulator::Execute(outline));
}

void Reference(benchmark::State& state)
{
    const auto outline = Outline(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(TechArtReference::TriangulateReference(outline));
}

} // namespace

BENCHMARK(Library)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(Reference)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
