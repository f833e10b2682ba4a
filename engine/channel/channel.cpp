// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/channel/channel.h"

#include "engine/channel/channel_block.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <map>

namespace tochkomer {

namespace {

constexpr std::uint64_t BlockWords = 1 << 16; // words between two progress reports

// A class of dots that every word treats alike: the same bit in each of the ten words.
struct DotClass {
    std::uint16_t column; // bit t: digit t's word has the dot lit
    int size;
};

std::vector<DotClass> dotClasses(const CodeBook& code)
{
    std::map<std::uint16_t, int> sizes;
    for (int dot = 0; dot < code.length; ++dot) {
        std::uint16_t column = 0;
        for (int digit = 0; digit < DigitCount; ++digit)
            column |= std::uint16_t((code.words[digit] >> dot & 1) << digit);
        ++sizes[column];
    }
    std::vector<DotClass> classes;
    for (const auto& [column, size] : sizes)
        classes.push_back({column, size});
    return classes;
}

double choose(int n, int k)
{
    double result = 1;
    for (int i = 1; i <= k; ++i)
        result = result * (n - k + i) / i;
    return result;
}

// p^w (1 - p)^(n - w), with 0^0 = 1.
double patternProbability(int n, int w, double p)
{
    return std::pow(p, w) * std::pow(1 - p, n - w);
}

// From distances to the ten words, what the receiver makes of the word sent as `sent`.
Outcome outcomeOf(const std::array<int, DigitCount>& distance, int sent, int* decoded)
{
    int nearest = distance[0];
    int nearestDigit = 0;
    int nearestCount = 1;
    for (int digit = 1; digit < DigitCount; ++digit) {
        if (distance[digit] < nearest) {
            nearest = distance[digit];
            nearestDigit = digit;
            nearestCount = 1;
        } else if (distance[digit] == nearest) {
            ++nearestCount;
        }
    }
    if (decoded)
        *decoded = nearestCount == 1 ? nearestDigit : (distance[sent] == 0 ? sent : -1);
    if (distance[sent] == 0)
        return Outcome::Intact;
    if (nearest == 0)
        return Outcome::Undetected;
    if (nearestCount > 1)
        return Outcome::Tie;
    return nearestDigit == sent ? Outcome::Corrected : Outcome::Miscorrected;
}

// Counts, for one sent digit, the error patterns of up to `budget` flips class by class.
class PatternCounter {
public:
    PatternCounter(const std::vector<DotClass>& classes, int sent, DecodingCounts& counts)
        : classes_(classes), sent_(sent), counts_(counts)
    {
    }

    void count(std::size_t next, int weight, double multiplicity, std::array<int, DigitCount> distance)
    {
        if (next == classes_.size()) {
            const Outcome outcome = outcomeOf(distance, sent_, nullptr);
            counts_.patterns[int(outcome)][weight] += multiplicity;
            return;
        }
        const DotClass& dots = classes_[next];
        const int most = std::min(dots.size, counts_.maxWeight - weight);
        for (int flipped = 0; flipped <= most; ++flipped) {
            std::array<int, DigitCount> further = distance;
            // Where a word agrees with the sent one, the flipped dots differ from it; where it
            // disagrees, the unflipped ones do.
            for (int digit = 0; digit < DigitCount; ++digit) {
                const bool agrees = ((dots.column >> digit) & 1) == ((dots.column >> sent_) & 1);
                further[digit] += agrees ? flipped : dots.size - flipped;
            }
            count(next + 1, weight + flipped, multiplicity * choose(dots.size, flipped), further);
        }
    }

private:
    const std::vector<DotClass>& classes_;
    int sent_;
    DecodingCounts& counts_;
};

} // namespace

CodeBook codeBookOf(const Font& font)
{
    CodeBook code;
    for (int digit = 0; digit < DigitCount; ++digit)
        for (int dot = 0; dot < GlyphDots; ++dot)
            code.words[digit] |= CodeWord(font[digit][dot] ? 1 : 0) << dot;
    return code;
}

Outcome transmissionOutcome(const CodeBook& code, int sent, CodeWord received, int* decoded)
{
    std::array<int, DigitCount> distance{};
    for (int digit = 0; digit < DigitCount; ++digit)
        distance[digit] = std::popcount(received ^ code.words[digit]);
    return outcomeOf(distance, sent, decoded);
}

ChannelNoise::ChannelNoise(double flipProbability, int length)
    : chunks_((length + 6) / 7), mask_(length >= 64 ? ~CodeWord(0) : (CodeWord(1) << length) - 1)
{
    // Walker's alias method over the 128 patterns of seven dots.
    std::array<double, 128> scaled{};
    for (unsigned pattern = 0; pattern < 128; ++pattern)
        scaled[pattern] = 128 * patternProbability(7, std::popcount(pattern), flipProbability);
    std::vector<unsigned> small, large;
    for (unsigned pattern = 0; pattern < 128; ++pattern)
        (scaled[pattern] < 1 ? small : large).push_back(pattern);
    for (unsigned pattern = 0; pattern < 128; ++pattern)
        alias_[pattern] = std::uint8_t(pattern);
    while (!small.empty() && !large.empty()) {
        const unsigned less = small.back();
        small.pop_back();
        const unsigned more = large.back();
        threshold_[less] = std::uint64_t(std::llround(scaled[less] * 4294967296.0));
        alias_[less] = std::uint8_t(more);
        scaled[more] -= 1 - scaled[less];
        if (scaled[more] < 1) {
            large.pop_back();
            small.push_back(more);
        }
    }
    // What is left stands for itself (rounding leaves some a hair from 1).
    for (unsigned pattern : small)
        threshold_[pattern] = std::uint64_t(1) << 32;
    for (unsigned pattern : large)
        threshold_[pattern] = std::uint64_t(1) << 32;
}

std::optional<std::string> channelRunError(const ChannelRun& run)
{
    if (!(run.flipProbability >= 0 && run.flipProbability <= 0.5))
        return "Вероятность искажения точки должна быть от 0 до 0,5.";
    if (run.words == 0)
        return "Нужно передать хотя бы одно слово.";
    if (run.words > MaxChannelWords)
        return "Слишком много слов: не больше " + std::to_string(MaxChannelWords) + ".";
    return std::nullopt;
}

std::uint64_t ChannelTally::total() const
{
    std::uint64_t sum = 0;
    for (std::uint64_t count : counts)
        sum += count;
    return sum;
}

std::optional<ChannelTally> simulateChannel(const CodeBook& code, const ChannelRun& run, std::size_t samples,
                                            const std::function<bool(std::uint64_t)>& progress)
{
    if (channelRunError(run))
        return std::nullopt;
    const ChannelNoise noise(run.flipProbability, code.length);
    RandomSource random(run.seed);
    ChannelTally tally;
    tally.samples.reserve(std::min<std::uint64_t>(samples, run.words));
    for (std::uint64_t done = 0; done < run.words;) {
        const std::uint64_t block = std::min(run.words - done, BlockWords);
        sendBlock(code, noise, random, block, samples, tally);
        done += block;
        if (progress && !progress(done))
            return std::nullopt;
    }
    return tally;
}

int affordableWeight(const CodeBook& code, double budget)
{
    // The number of classes of patterns by weight: the product over dot classes of (1 + x + ... + x^size).
    std::vector<double> byWeight{1};
    for (const DotClass& dots : dotClasses(code)) {
        std::vector<double> next(byWeight.size() + dots.size, 0.0);
        for (std::size_t w = 0; w < byWeight.size(); ++w)
            for (int k = 0; k <= dots.size; ++k)
                next[w + k] += byWeight[w];
        byWeight = std::move(next);
    }
    double visited = 0;
    int weight = -1;
    while (weight + 1 < int(byWeight.size()) && visited + DigitCount * byWeight[weight + 1] <= budget)
        visited += DigitCount * byWeight[++weight];
    return std::max(weight, 0);
}

DecodingCounts countDecodingOutcomes(const CodeBook& code, int maxWeight)
{
    DecodingCounts counts;
    counts.length = code.length;
    counts.maxWeight = std::clamp(maxWeight, 0, code.length);
    const std::vector<DotClass> classes = dotClasses(code);
    for (int sent = 0; sent < DigitCount; ++sent)
        PatternCounter(classes, sent, counts).count(0, 0, 1.0, {});
    return counts;
}

double binomialTail(int n, int above, double p)
{
    double tail = 0;
    for (int w = std::max(above + 1, 0); w <= n; ++w)
        tail += choose(n, w) * patternProbability(n, w, p);
    return tail;
}

ExactRates exactRates(const CodeBook& code, const DecodingCounts& counts, double p)
{
    ExactRates exact;
    const int n = code.length;
    exact.rates[int(Outcome::Intact)] = patternProbability(n, 0, p);
    // Received as another digit's word: one error pattern for each other distinct word.
    double undetected = 0;
    for (int sent = 0; sent < DigitCount; ++sent) {
        std::vector<CodeWord> seen{code.words[sent]};
        for (CodeWord other : code.words) {
            if (std::find(seen.begin(), seen.end(), other) != seen.end())
                continue;
            seen.push_back(other);
            undetected += patternProbability(n, std::popcount(other ^ code.words[sent]), p);
        }
    }
    exact.rates[int(Outcome::Undetected)] = undetected / DigitCount;
    for (Outcome outcome : {Outcome::Corrected, Outcome::Miscorrected, Outcome::Tie}) {
        double rate = 0;
        for (int w = 0; w <= counts.maxWeight; ++w)
            rate += counts.patterns[int(outcome)][w] * patternProbability(n, w, p);
        exact.rates[int(outcome)] = rate / DigitCount;
    }
    exact.decodingRemainder = binomialTail(n, counts.maxWeight, p);
    return exact;
}

} // namespace tochkomer
