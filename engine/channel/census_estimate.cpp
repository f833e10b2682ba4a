// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/channel/census_estimate.h"

#include "engine/common/random_source.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <thread>
#include <vector>

namespace tochkomer {

namespace {

constexpr double StandardErrors = 4;
constexpr std::uint64_t SeedOfWeights = 0x5EED'0F'3E16'47ULL;
constexpr int NearWeights = 6; // the first sampled weights,
constexpr int NearFactor = 4;  // and how many times the samples they take

double choose(int n, int k)
{
    double ways = 1;
    for (int i = 1; i <= k; ++i)
        ways = ways * (n - k + i) / i;
    return ways;
}

// Each pattern of exactly `weight` dots out of `length`, in turn (the next larger number with
// as many bits).
template <typename Visit>
void everyPattern(int length, int weight, Visit visit)
{
    if (weight == 0) {
        visit(CodeWord(0));
        return;
    }
    const CodeWord end = CodeWord(1) << length;
    for (CodeWord pattern = (CodeWord(1) << weight) - 1; pattern < end;) {
        visit(pattern);
        const CodeWord lowest = pattern & (~pattern + 1);
        const CodeWord carried = pattern + lowest;
        pattern = carried | (((pattern ^ carried) >> 2) / lowest);
    }
}

// A pattern of `weight` dots drawn evenly, by Floyd's way: each draw lights a dot not yet lit
// (the last of the range when the one drawn is), so that `weight` draws make it, or `length`
// - `weight` unlit ones past half. Each random number makes two draws, one of each half (as
// `below` makes its one).
CodeWord randomPattern(RandomSource& random, int length, int weight)
{
    const bool flip = 2 * weight > length;
    const int wanted = flip ? length - weight : weight;
    CodeWord pattern = 0;
    std::uint64_t bits = 0;
    for (int last = length - wanted, k = 0; last < length; ++last, ++k) {
        if (k % 2 == 0)
            bits = random.next();
        const std::uint64_t half = k % 2 == 0 ? bits >> 32 : bits & 0xFFFFFFFFu;
        const CodeWord drawn = CodeWord(1) << (half * std::uint64_t(last + 1) >> 32);
        pattern |= (pattern & drawn) ? CodeWord(1) << last : drawn;
    }
    const CodeWord all = length >= 64 ? ~CodeWord(0) : (CodeWord(1) << length) - 1;
    return flip ? pattern ^ all : pattern;
}

using Seen = std::array<std::uint64_t, OutcomeCount>;

// The outcomes of `count` random patterns of `weight` dots, the i-th sent as digit (first + i)
// mod 10, so that each digit is sent as often.
[[gnu::always_inline]] inline void drawPatterns(const CodeBook& code, int weight, std::uint64_t first, std::uint64_t count,
                                                RandomSource& random, Seen& seen)
{
    for (std::uint64_t i = 0; i < count; ++i) {
        const int sent = int((first + i) % DigitCount);
        const CodeWord received = code.words[std::size_t(sent)] ^ randomPattern(random, code.length, weight);
        int nearest = GlyphDots + 1;
        int nearestDigit = 0;
        int nearestCount = 0;
        for (int digit = 0; digit < DigitCount; ++digit) {
            const int d = __builtin_popcountll(received ^ code.words[std::size_t(digit)]);
            nearestCount = d < nearest ? 1 : nearestCount + (d == nearest);
            nearestDigit = d < nearest ? digit : nearestDigit;
            nearest = std::min(nearest, d);
        }
        // No pattern here is empty: a word at no distance is another digit's.
        const Outcome outcome = nearest == 0           ? Outcome::Undetected
                                : nearestCount > 1     ? Outcome::Tie
                                : nearestDigit == sent ? Outcome::Corrected
                                                       : Outcome::Miscorrected;
        ++seen[std::size_t(outcome)];
    }
}

[[gnu::target("popcnt")]] void drawPatternsCounting(const CodeBook& code, int weight, std::uint64_t first, std::uint64_t count,
                                                     RandomSource& random, Seen& seen)
{
    drawPatterns(code, weight, first, count, random, seen);
}

void drawPatternsPlainly(const CodeBook& code, int weight, std::uint64_t first, std::uint64_t count, RandomSource& random,
                         Seen& seen)
{
    drawPatterns(code, weight, first, count, random, seen);
}

} // namespace

std::optional<CensusEstimate> estimateCensus(const CodeBook& code, const EstimateBudget& budget, int threads)
{
    if (code.length < 0 || code.length > GlyphDots)
        return std::nullopt;
    const int n = code.length;
    if (threads <= 0)
        threads = coreCount();
    CensusEstimate estimate;
    estimate.length = n;

    // The low weights, as far as the budget goes. Around each code word, the received words
    // the census tells apart at distance k are the ways to choose how many dots of each class
    // differ: the coefficient of x^k in the product over classes of 1 + x + ... + x^size.
    std::vector<double> around(std::size_t(n) + 1, 0);
    around[0] = 1;
    int reached = 0;
    for (int size : dotClassSizes(code)) {
        std::vector<double> next(around.size(), 0);
        for (int k = 0; k <= reached; ++k)
            for (int j = 0; j <= size; ++j)
                next[std::size_t(k + j)] += around[std::size_t(k)];
        around = std::move(next);
        reached += size;
    }
    int low = 0;
    double words = DigitCount;
    while (low < n && words + DigitCount * around[std::size_t(low) + 1] <= budget.lowWords)
        words += DigitCount * around[std::size_t(++low)];
    CensusCount lowCount(code, low);
    lowCount.run({}, threads);
    estimate.counted = *lowCount.census();
    for (int w = 0; w <= low; ++w)
        estimate.whole[std::size_t(w)] = true;

    // Code words only: intact at no flip, undetected at each other word's distance.
    auto& counted = estimate.counted.patterns;
    for (int outcome : {int(Outcome::Intact), int(Outcome::Undetected)})
        counted[std::size_t(outcome)].fill(0);
    counted[int(Outcome::Intact)][0] = DigitCount;
    for (int sent = 0; sent < DigitCount; ++sent)
        for (int other = 0; other < DigitCount; ++other)
            if (const int d = std::popcount(code.words[std::size_t(sent)] ^ code.words[std::size_t(other)]); d > 0)
                ++counted[int(Outcome::Undetected)][std::size_t(d)];

    // Every other weight: counted whole when it has no more patterns than would be sampled,
    // or sampled in chunks, each with random numbers of its own, so that the estimate is the
    // same on any number of cores. The first sampled weights take more samples: there a
    // wrong decoding is rarest, and at a small p it is all there is.
    struct Chunk {
        int weight;
        std::uint64_t first, count;
        Seen seen{};
    };
    std::vector<Chunk> chunks;
    std::vector<int> wholeWeights;
    for (int w = low + 1; w <= n; ++w) {
        const std::uint64_t samples = std::uint64_t(budget.samplesPerWeight) * (w - low <= NearWeights ? NearFactor : 1);
        if (DigitCount * choose(n, w) <= double(samples)) {
            wholeWeights.push_back(w);
            continue;
        }
        estimate.samples[std::size_t(w)] = samples;
        const std::uint64_t size = std::uint64_t(budget.samplesPerWeight);
        for (std::uint64_t first = 0; first < samples; first += size)
            chunks.push_back({w, first, std::min(size, samples - first)});
    }
    const bool popcnt = __builtin_cpu_supports("popcnt");
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t k; (k = next.fetch_add(1)) < wholeWeights.size() + chunks.size();) {
            if (k < wholeWeights.size()) {
                const int w = wholeWeights[k];
                Seen seen{};
                for (int sent = 0; sent < DigitCount; ++sent)
                    everyPattern(n, w, [&](CodeWord error) {
                        ++seen[int(transmissionOutcome(code, sent, code.words[std::size_t(sent)] ^ error))];
                    });
                for (int o : {int(Outcome::Corrected), int(Outcome::Miscorrected), int(Outcome::Tie)})
                    counted[std::size_t(o)][std::size_t(w)] = seen[std::size_t(o)];
                estimate.whole[std::size_t(w)] = true;
                continue;
            }
            Chunk& chunk = chunks[k - wholeWeights.size()];
            RandomSource random(SeedOfWeights + std::uint64_t(chunk.weight) * 4096 + chunk.first / std::uint64_t(budget.samplesPerWeight));
            (popcnt ? drawPatternsCounting : drawPatternsPlainly)(code, chunk.weight, chunk.first, chunk.count, random, chunk.seen);
        }
    };
    std::vector<std::thread> helpers;
    for (int t = 1; t < std::min<int>(threads, int(wholeWeights.size() + chunks.size())); ++t)
        helpers.emplace_back(work);
    work();
    for (std::thread& helper : helpers)
        helper.join();
    std::array<Seen, GlyphDots + 1> seen{};
    for (const Chunk& chunk : chunks)
        for (int o = 0; o < OutcomeCount; ++o)
            seen[std::size_t(chunk.weight)][std::size_t(o)] += chunk.seen[std::size_t(o)];
    for (int w = 0; w <= n; ++w) {
        if (estimate.samples[std::size_t(w)] == 0)
            continue;
        const double samples = double(estimate.samples[std::size_t(w)]);
        for (int o = 0; o < OutcomeCount; ++o) {
            const double share = double(seen[std::size_t(w)][std::size_t(o)]) / samples;
            estimate.share[std::size_t(o)][std::size_t(w)] = share;
            // An outcome not seen at all may still be there, up to about one in the samples.
            estimate.variance[std::size_t(o)][std::size_t(w)] = std::max(share * (1 - share), 1 / samples) / samples;
        }
    }
    return estimate;
}

RateEstimate estimatedRates(const CensusEstimate& estimate, double p)
{
    RateEstimate result;
    const int n = estimate.length;
    double sampledChance = 0; // of all the patterns of the sampled weights, for one sent digit
    OutcomeRates variance{};
    for (int w = 0; w <= n; ++w) {
        const double chance = patternChance(n, w, p);
        const bool whole = estimate.whole[std::size_t(w)];
        const double stratum = choose(n, w) * chance;
        if (!whole)
            sampledChance += stratum;
        for (int o = 0; o < OutcomeCount; ++o) {
            const bool exact = whole || o == int(Outcome::Intact) || o == int(Outcome::Undetected);
            if (exact) {
                result.rates[std::size_t(o)] += double(estimate.counted.patterns[std::size_t(o)][std::size_t(w)]) * chance / DigitCount;
            } else {
                result.rates[std::size_t(o)] += stratum * estimate.share[std::size_t(o)][std::size_t(w)];
                variance[std::size_t(o)] += stratum * stratum * estimate.variance[std::size_t(o)][std::size_t(w)];
            }
        }
    }
    for (int o = 0; o < OutcomeCount; ++o)
        result.bound[std::size_t(o)] = std::min(StandardErrors * std::sqrt(variance[std::size_t(o)]), sampledChance) *
                                       (o != int(Outcome::Intact) && o != int(Outcome::Undetected));
    return result;
}

} // namespace tochkomer
