// Ear-clipping triangulation of clockwise star-shaped outlines: the library's passes (grid inside test,
// loop instead of recursion) against the direct transcription of the written algorithm.

#include "Reference/GeometryTestClouds.h"
#include "Reference/TriangulatorReference.h"
#include "VazeZavOzur/Geometry/Triangulation/Triangulator.h"

#include <benchmark/benchmark.h>

namespace
{

void Library(benchmark::State& state)
{
    const auto outline = GeometryTestClouds::ClockwiseStar(static_cast<int>(state.range(0)), 42);
    for (auto _ : state)
        benchmark::DoNotOptimize(VazeZavOzur::Geometry::Triangulation::Triangulator::Execute(outline));
}

void Reference(benchmark::State& state)
{
    const auto outline = GeometryTestClouds::ClockwiseStar(static_cast<int>(state.range(0)), 42);
    for (auto _ : state)
        benchmark::DoNotOptimize(TechArtReference::TriangulateReference(outline));
}

} // namespace

BENCHMARK(Library)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(Reference)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
