// SPDX-License-Identifier: GPL-3.0-or-later
// A million words through the noisy channel, beside its floors measured in the same run:
// drawing the same noise alone, the ten XOR-and-popcounts per word alone, and a word drawn with
// three random numbers and decoded; and the census behind the exact rates.
#include "engine/channel/channel.h"
#include "engine/channel/decoding_census.h"

#include <benchmark/benchmark.h>

#include <bit>
#include <cmath>
#include <vector>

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

// A tighter floor: each word's noise from three random numbers, each choosing a pattern of 12
// dots (12, 12 and 11 for 35) from an alias table, then the ten distances and the nearest digit.
class TwelveDotNoise {
public:
    explicit TwelveDotNoise(double p)
    {
        std::vector<double> scaled(Patterns);
        for (unsigned pattern = 0; pattern < Patterns; ++pattern)
            scaled[pattern] = Patterns * std::pow(p, std::popcount(pattern)) * std::pow(1 - p, 12 - std::popcount(pattern));
        std::vector<unsigned> small, large;
        for (unsigned pattern = 0; pattern < Patterns; ++pattern) {
            alias_[pattern] = std::uint16_t(pattern);
            threshold_[pattern] = std::uint64_t(1) << 32;
            (scaled[pattern] < 1 ? small : large).push_back(pattern);
        }
        while (!small.empty() && !large.empty()) {
            const unsigned less = small.back(), more = large.back();
            small.pop_back();
            threshold_[less] = std::uint64_t(std::llround(scaled[less] * 4294967296.0));
            alias_[less] = std::uint16_t(more);
            scaled[more] -= 1 - scaled[less];
            if (scaled[more] < 1) {
                large.pop_back();
                small.push_back(more);
            }
        }
    }
    CodeWord draw(RandomSource& random) const
    {
        CodeWord flips = 0;
        for (int chunk = 0; chunk < 3; ++chunk) {
            const std::uint64_t r = random.next();
            const unsigned pattern = unsigned(r >> 52);
            const unsigned chosen = (r & 0xFFFFFFFFu) < threshold_[pattern] ? pattern : alias_[pattern];
            flips |= CodeWord(chosen) << (12 * chunk);
        }
        return flips & ((CodeWord(1) << GlyphDots) - 1);
    }

private:
    static constexpr unsigned Patterns = 4096;
    std::array<std::uint64_t, Patterns> threshold_{};
    std::array<std::uint16_t, Patterns> alias_{};
};

__attribute__((target_clones("popcnt", "default"))) unsigned threeNumberFloor(const CodeBook& code, const TwelveDotNoise& noise)
{
    RandomSource random(1);
    unsigned all = 0;
    for (std::uint64_t i = 0; i < Words; ++i) {
        const CodeWord received = code.words[i % DigitCount] ^ noise.draw(random);
        unsigned best = ~0u;
        for (unsigned digit = 0; digit < DigitCount; ++digit)
            best = std::min(best, unsigned(std::popcount(received ^ code.words[digit])) << 4 | digit);
        all += best;
    }
    return all;
}

void BM_ThreeNumberFloor(benchmark::State& bench)
{
    const CodeBook code = codeBookOf(Glyphs);
    const TwelveDotNoise noise(flipProbability(bench));
    for (auto _ : bench)
        benchmark::DoNotOptimize(threeNumberFloor(code, noise));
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

// A font whose 35 dots are 35 classes: 2^35 received words, counted whole on every core the
// process may use.
void BM_CensusEveryDotAClass(benchmark::State& bench)
{
    CodeBook code;
    for (int digit = 0; digit < DigitCount; ++digit)
        for (int dot = 0; dot < GlyphDots; ++dot)
            code.words[std::size_t(digit)] |= CodeWord(((dot + 1) * (digit + 3) * 2654435761u >> 7) & 1) << dot;
    for (auto _ : bench)
        benchmark::DoNotOptimize(takeDecodingCensus(code));
    bench.counters["received_words"] = censusWork(code);
    bench.counters["cores"] = coreCount();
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
BENCHMARK(BM_ThreeNumberFloor)->Name("Channel floor/three random numbers a word, distances, nearest")->Arg(10)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DistancesAlone)->Name("Channel floor/10 XOR-popcounts alone")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Census)->Name("Channel/census of the program's font")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CensusEveryDotAClass)->Name("Channel/census, every dot a class")->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
