// Ear-clipping triangulation of clockwise outlines: convex, star-shaped and a shoe sole's. The library's
// passes (inside tests only against the vertices that are not convex, in a grid; loop instead of
// recursion) against the direct transcription of the written algorithm. The same outlines, written out by
// --dump, time the peer ear clipper outside the build.

#include "Reference/GeometryTestClouds.h"
#include "Reference/TriangulatorReference.h"
#include "VazeZavOzur/Geometry/Triangulation/Triangulator.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>

namespace
{

std::vector<Engine::Vector3> Outline(int kind, int count)
{
    switch (kind)
    {
    case 0:
        return GeometryTestClouds::ClockwiseConvex(count, 42);
    case 1:
        return GeometryTestClouds::ClockwiseStar(count, 42);
    default:
        return GeometryTestClouds::ClockwiseSole(count);
    }
}

void Library(benchmark::State& state)
{
    const auto outline = Outline(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state)
        benchmark::DoNotOptimize(VazeZavOzur::Geometry::Triangulation::Triangulator::Execute(outline));
}

void Reference(benchmark::State& state)
{
    const auto outline = Outline(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state)
        benchmark::DoNotOptimize(TechArtReference::TriangulateReference(outline));
}

// Kinds: 0 convex, 1 star, 2 sole.
void Sizes(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"kind", "points"});
    for (int kind = 0; kind < 3; ++kind)
        for (int points : {100, 1000, 10000})
            b->Args({kind, points});
}

// The outlines as JSON arrays of x, y pairs, one line per kind and size, for the peer's timing script.
void Dump()
{
    for (int kind = 0; kind < 3; ++kind)
        for (int points : {1000, 10000})
        {
            std::printf("{\"kind\":%d,\"points\":%d,\"xy\":[", kind, points);
            const auto outline = Outline(kind, points);
            for (std::size_t i = 0; i < outline.size(); ++i)
                std::printf("%s%.9g,%.9g", i ? "," : "", outline[i].x, outline[i].y);
            std::printf("]}\n");
        }
}

} // namespace

BENCHMARK(Library)->Apply(Sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(Reference)->Apply(Sizes)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--dump") == 0)
    {
        Dump();
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
