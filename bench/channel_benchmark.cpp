// SPDX-License-Identifier: GPL-3.0-or-later
// A million words through the noisy channel, beside its two floors measured in the same run:
// drawing the same noise alone, and the ten XOR-and-popcounts per word alone.
#include "engine/channel/channel.h"

#include <benchmark/benchmark.h>

#include <bit>

#include <malloc.h>

namespace {

using namespace tochkomer;

constexpr std::uint64_t Words = 1'000'000;

double flipProbability(const benchmark::State& bench)
{
    return double(bench.range(0)) / 1000;
}

void BM_ChannelRun(benchmark::State& bench)
{
    const CodeBook code = codeBookOf(Glyphs);
    for (auto _ : bench)
        benchmark::DoNotOptimize(simulateChannel(code, {flipProbability(bench), Words, 1}));
}

void BM_NoiseAlone(benchmark::State& bench)
{
    const ChannelNoise noise(flipProbability(bench), GlyphDots);
    for (auto _ : bench) {
        RandomSource random(1);
        CodeWord all = 0;
        for (std::uint64_t i = 0; i < Words; ++i)
            all ^= noise.draw(random) + random.below(DigitCount);
        benchmark::DoNotOptimize(all);
    }
}

// Compiled as the run's own loop is: with the popcount instruction where the processor has it.
__attribute__((target_clones("popcnt", "default"))) int distancesAlone(const CodeBook& code)
{
    int all = 0;
    CodeWord received = 0x123456789ULL;
    for (std::uint64_t i = 0; i < Words; ++i) {
        received = received * 6364136223846793005ULL + 1442695040888963407ULL;
        for (CodeWord word : code.words)
            all += std::popcount((received >> 29) ^ word);
    }
    return all;
}

void BM_DistancesAlone(benchmark::State& bench)
{
    const CodeBook code = codeBookOf(Glyphs);
    for (auto _ : bench)
        benchmark::DoNotOptimize(distancesAlone(code));
}

void BM_DecodingCounts(benchmark::State& bench)
{
    const CodeBook code = codeBookOf(Glyphs);
    const int weight = affordableWeight(code, 3e7);
    for (auto _ : bench)
        benchmark::DoNotOptimize(countDecodingOutcomes(code, weight));
    bench.counters["weight"] = weight;
}

// The heap in use while a run goes on, read at each progress report, beyond what was in use
// before it began: flat when it does not grow with the number of words.
void BM_ChannelHeap(benchmark::State& bench)
{
    const CodeBook code = codeBookOf(Glyphs);
    std::size_t growth = 0;
    for (auto _ : bench) {
        const std::size_t before = mallinfo2().uordblks;
        std::size_t most = before;
        simulateChannel(code, {0.01, std::uint64_t(bench.range(0)), 1}, 8, [&](std::uint64_t) {
            most = std::max(most, std::size_t(mallinfo2().uordblks));
            return true;
        });
        growth = most - before;
    }
    bench.counters["heap_growth_bytes"] = double(growth);
}

BENCHMARK(BM_ChannelHeap)->Name("Channel/heap while running, words")->Arg(100'000)->Arg(10'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChannelRun)->Name("Channel/1e6 words, p in 1/1000")->Arg(10)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NoiseAlone)->Name("Channel floor/noise alone")->Arg(10)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DistancesAlone)->Name("Channel floor/10 XOR-popcounts alone")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodingCounts)->Name("Channel/exact decoding counts")->Unit(benchmark::kMillisecond);

} // namespace
