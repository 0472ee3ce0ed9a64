// What a painting surface holds and what its bake needs at its peak, in heap bytes (every
// allocation of the process is counted), on the benchmark sphere at 1024 x 1024.
#include "../tests/Engine/Paint/PaintMeshes.h"
#include "Engine/Paint/TexelSurface.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <malloc.h>
#include <new>

namespace
{
// Both counters are constant-initialised, so they are ready even for allocations made while other
// static objects are being constructed.
std::atomic<std::size_t> live{0};
std::atomic<std::size_t> peak{0};

// Zero bytes become one because malloc(0) may return null, which would look like a failure here.
void* Allocate(std::size_t size)
{
    void* p = std::malloc(size == 0 ? 1 : size);
    if (!p)
        throw std::bad_alloc();
    // Counts the usable size rather than the requested one, because Release can ask for the same
    // figure again and so subtract exactly what was added.
    const std::size_t now = live += malloc_usable_size(p);
    std::size_t seen = peak.load();
    // A failed exchange reloads seen, so the loop ends once peak is at least now. With now at 100
    // and peak at 80 it stores 100, but if another thread has meanwhile stored 120, it leaves
    // that.
    while (now > seen && !peak.compare_exchange_weak(seen, now))
    {
    }
    return p;
}

void Release(void* p) noexcept
{
    if (!p)
        return;
    // The size must be read before free, after which the block may no longer be queried.
    live -= malloc_usable_size(p);
    std::free(p);
}
} // namespace

void* operator new(std::size_t size)
{
    return Allocate(size);
}
void* operator new[](std::size_t size)
{
    return Allocate(size);
}
void operator delete(void* p) noexcept
{
    Release(p);
}
void operator delete[](void* p) noexcept
{
    Release(p);
}
// The size passed in is ignored, since it may be smaller than the usable size that was counted.
void operator delete(void* p, std::size_t) noexcept
{
    Release(p);
}
void operator delete[](void* p, std::size_t) noexcept
{
    Release(p);
}

namespace
{
void BM_BakeMemory(benchmark::State& state)
{
    const int size = static_cast<int>(state.range(0));
    const auto mesh = PaintMeshes::Sphere(1.0f, 100, 100);
    double steady = 0;
    double top = 0;
    double used = 0;
    for (auto _ : state)
    {
        const std::size_t before = live.load();
        // Restarts the peak at the current level, so that the mesh and other earlier allocations
        // drop out of both differences.
        peak = before;
        auto surface = Engine::Paint::TexelSurface::Bake(*mesh, size, size);
        // Read while surface is still alive, so this is what the finished surface holds; each
        // iteration overwrites the last one's figures.
        steady = static_cast<double>(live.load() - before);
        top = static_cast<double>(peak.load() - before);
        used = static_cast<double>(surface->UsedTexelCount());
        benchmark::DoNotOptimize(surface);
    }
    state.counters["used texels"] = used;
    state.counters["steady MiB"] = steady / (1 << 20);
    state.counters["steady B/texel"] = steady / used;
    state.counters["peak MiB"] = top / (1 << 20);
    state.counters["peak/steady"] = top / steady;
}
BENCHMARK(BM_BakeMemory)->Arg(256)->Arg(1024)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace

BENCHMARK_MAIN();
