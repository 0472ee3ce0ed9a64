// Convex hull of random clouds in a cube: the library's pruned triple search against the direct
// transcription that tests every ordered triple against every point.

#include "Reference/ConvexerReference.h"
#include "Reference/GeometryTestClouds.h"
#include "VazeZavOzur/Geometry/Utils/Convexer.h"

#include <benchmark/benchmark.h>

namespace
{

void Library(benchmark::State& state)
{
    const auto cloud = GeometryTestClouds::CubeCloud(static_cast<int>(state.range(0)), 42);
    for (auto _ : state)
        benchmark::DoNotOptimize(VazeZavOzur::Geometry::Utils::Convexer::ShellTriangles(cloud));
}

void Reference(benchmark::State& state)
{
    const auto cloud = GeometryTestClouds::CubeCloud(static_cast<int>(state.range(0)), 42);
    for (auto _ : state)
        benchmark::DoNotOptimize(TechArtReference::ShellTrianglesReference(cloud));
}

} // namespace

BENCHMARK(Library)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(Reference)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
