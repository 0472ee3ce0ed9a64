// Convex hull of the clouds it is used for (a random volume, and the shells meshes give: a sphere's
// surface, lofted rings, an extruded sole): the library's search against the direct transcription that
// tests every ordered triple against every point. Run with --benchmark_filter to pick a kind.

#include "Reference/ConvexerReference.h"
#include "Reference/GeometryTestClouds.h"
#include "VazeZavOzur/Geometry/Utils/Convexer.h"

#include <benchmark/benchmark.h>
#include <functional>

namespace
{

using Cloud = std::function<std::vector<Engine::Vector3>(int)>;

const Cloud kClouds[] = {
    [](int count) { return GeometryTestClouds::CubeCloud(count, 42); },
    [](int count) { return GeometryTestClouds::SphereSurface(count, 42); },
    [](int count) { return GeometryTestClouds::LoftedRings(count); },
    [](int count) { return GeometryTestClouds::ExtrudedSole(count); },
    [](int count) { return GeometryTestClouds::ClockwiseSole(count); },
};

std::vector<Engine::Vector3> Make(const benchmark::State& state)
{
    auto cloud = kClouds[state.range(0)](static_cast<int>(state.range(1)));
    VazeZavOzur::Geometry::Utils::Convexer::MergeCloseVertices(cloud);
    return cloud;
}

void Library(benchmark::State& state)
{
    const auto cloud = Make(state);
    std::size_t triangles = 0;
    for (auto _ : state)
        triangles = VazeZavOzur::Geometry::Utils::Convexer::ShellTriangles(cloud).size();
    state.counters["triangles"] = static_cast<double>(triangles);
}

void Reference(benchmark::State& state)
{
    const auto cloud = Make(state);
    std::size_t triangles = 0;
    for (auto _ : state)
        triangles = TechArtReference::ShellTrianglesReference(cloud).size();
    state.counters["triangles"] = static_cast<double>(triangles);
}

// Kinds: 0 volume, 1 sphere surface, 2 lofted rings, 3 extruded sole, 4 a flat sole outline (every
// triple passes, so only small ones).
void Sizes(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"kind", "points"});
    for (int kind = 0; kind < 4; ++kind)
        for (int points : {100, 300, 600})
            b->Args({kind, points});
    for (int points : {100, 200})
        b->Args({4, points});
}

} // namespace

BENCHMARK(Library)->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(Reference)->Apply(Sizes)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
