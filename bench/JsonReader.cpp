// Engine::IO::JsonReader on a preferences-like object of N members: the time must grow in proportion
// to N (the stock ordered tree's member search made it grow with N squared).
#include "Engine/IO/JsonReader.h"

#include <benchmark/benchmark.h>
#include <string>

namespace
{
std::string Members(int count)
{
    std::string text = "{";
    for (int i = 0; i < count; ++i)
        text += (i ? ",\n  \"key_" : "\n  \"key_") + std::to_string(i) + "\": " + std::to_string(i);
    return text + "\n}";
}

void BM_JsonReaderObjectMembers(benchmark::State& state)
{
    const std::string text = Members(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(Engine::IO::JsonReader::Parse(text));
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_JsonReaderObjectMembers)->RangeMultiplier(10)->Range(1000, 100000)->Complexity(benchmark::oN);
} // namespace
BENCHMARK_MAIN();
