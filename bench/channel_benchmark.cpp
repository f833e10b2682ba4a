// SPDX-License-Identifier: GPL-3.0-or-later
// A million words through the noisy channel, beside its two floors measured in the same run:
// drawing the same noise alone, and the ten XOR-and-popcounts per word alone.
#include "engine/channel/channel.h"
#include "engine/channel/decoding_census.h"

#include <benchmark/benchmark.h>

#include <bit>
#include <chrono>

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

void BM_Census(benchmark::State& bench)
{
    const CodeBook code = codeBookOf(Glyphs);
    for (auto _ : bench)
        benchmark::DoNotOptimize(takeDecodingCensus(code));
    bench.counters["received_words"] = censusWork(code);
}

// A font whose 35 dots are 35 classes: 2^35 received words, too many to wait for here. A part
// is counted, and the whole projected from its pace.
void BM_CensusEveryDotAClass(benchmark::State& bench)
{
    CodeBook code;
    for (int digit = 0; digit < DigitCount; ++digit)
        for (int dot = 0; dot < GlyphDots; ++dot)
            code.words[std::size_t(digit)] |= CodeWord(((dot + 1) * (digit + 3) * 2654435761u >> 7) & 1) << dot;
    constexpr double Part = 1.0 / 256;
    double seconds = 0;
    for (auto _ : bench) {
        const auto begun = std::chrono::steady_clock::now();
        takeDecodingCensus(code, [](double done) { return done < Part; });
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
    }
    bench.counters["received_words"] = censusWork(code);
    bench.counters["projected_whole_s"] = seconds / Part;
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
BENCHMARK(BM_Census)->Name("Channel/census of the program's font")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CensusEveryDotAClass)->Name("Channel/census, every dot a class, 1/256 of it")->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
