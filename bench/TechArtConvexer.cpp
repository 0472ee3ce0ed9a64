// Convex hull of random clouds in a cube: the library's pruned triple search against the direct
// transcription that tests every ordered triple against every point.

#include "Reference/ConvexerReference.h"
#include "VazeZavOzur/Geometry/Utils/Convexer.h"

#include <benchmark/benchmark.h>

#include <random>

namespace
{

std::vector<Engine::Vector3> Cloud(int count)
{
    std::mt19937 random(42);
    std::uniform_real_distribution<float> coordinate(-1.0f, 1.0f);
    std::vector<Engine::Vector3> points;
    for (int i = 0; i < count; ++i)
    {
        const float x = coordinate(random);
        const float y = coordinate(random);
        points.emplace_back(x, y, coordinate(random));
    }
    return points;
}

void Library(benchmark::State& state)
{
    const auto cloud = Cloud(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(VazeZavOzur::Geometry::Utils::Convexer::ShellTriangles(cloud));
}

void Reference(benchmark::State& state)
{
    const auto cloud = Cloud(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(TechArtReference::ShellTrianglesReference(cloud));
}

} // namespace

BENCHMARK(Library)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(Reference)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
