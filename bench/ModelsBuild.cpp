// Building the procedural content: each shoe model (sole, lofted upper, trim, laces, seam or
// glue data) and one body's upper texture, as a spawn would.
#include "Content/Models/ShoeLooks.h"
#include "Content/Models/ShoeModels.h"

#include <benchmark/benchmark.h>

namespace
{
using namespace Content::Models;

void BM_ChunkyTrainer(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(ShoeModels::ChunkyTrainer());
}
BENCHMARK(BM_ChunkyTrainer)->Unit(benchmark::kMillisecond);

void BM_LowRunner(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(ShoeModels::LowRunner());
}
BENCHMARK(BM_LowRunner)->Unit(benchmark::kMillisecond);

void BM_UpperTexture(benchmark::State& state)
{
    const auto size = static_cast<int>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(ShoeLooks::UpperTexture(size, ShoeLook::Worn));
}
BENCHMARK(BM_UpperTexture)->Arg(512)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
