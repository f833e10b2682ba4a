// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/channel/channel.h"

#include "engine/channel/channel_block.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <vector>

namespace tochkomer {

namespace {

// Simulates a noisy channel: random digits go out as code words, some dots flip, and the receiver
// takes the nearest code word. simulateChannel refuses a bad run, then builds one noise table and
// one seeded generator and passes both to sendBlock, block after block, adding to one tally. The
// generator's state carries over between blocks, so a tally depends on the whole sequence of
// draws.
constexpr std::uint64_t BlockWords = 1 << 16; // words between two progress reports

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
    // Two equal words in the code can both lie at distance 0, which counts as several nearest; the
    // sent digit is still given then, to agree with Intact below.
    if (decoded)
        *decoded = nearestCount == 1 ? nearestDigit : (distance[sent] == 0 ? sent : -1);
    if (distance[sent] == 0)
        return Outcome::Intact;
    // Must come before the tie check: a word equal to another digit's looks faultless to the
    // receiver, even when two digits share it.
    if (nearest == 0)
        return Outcome::Undetected;
    if (nearestCount > 1)
        return Outcome::Tie;
    return nearestDigit == sent ? Outcome::Corrected : Outcome::Miscorrected;
}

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

// 35 dots take (35 + 11) / 12 = 3 chunks, 36 bits of which the mask keeps 35. Shifting by 64 is
// undefined, hence the separate full mask.
ChannelNoise::ChannelNoise(double flipProbability, int length)
    : chunks_((length + ChunkDots - 1) / ChunkDots),
      mask_(length >= 64 ? ~CodeWord(0) : (CodeWord(1) << length) - 1),
      table_(Patterns)
{
    // Walker's alias method over the patterns of twelve dots.
    std::vector<double> scaled(Patterns);
    // Scaled to an average of 1: a pattern below 1 leaves part of its slot free, one above 1 has a
    // surplus to fill such slots.
    for (unsigned pattern = 0; pattern < Patterns; ++pattern)
        scaled[pattern] = Patterns * patternProbability(ChunkDots, std::popcount(pattern), flipProbability);
    std::vector<unsigned> small, large;
    for (unsigned pattern = 0; pattern < Patterns; ++pattern) {
        table_[pattern] = {0, std::uint16_t(pattern), 1};
        (scaled[pattern] < 1 ? small : large).push_back(pattern);
    }
    while (!small.empty() && !large.empty()) {
        const unsigned less = small.back();
        small.pop_back();
        const unsigned more = large.back();
        const auto threshold = std::uint64_t(std::llround(scaled[less] * 4294967296.0));
        // A share just under 1 can round to 2^32, which would wrap to a threshold of 0; `always`
        // stands in for it.
        table_[less] = threshold >> 32 ? Entry{0, std::uint16_t(less), 1}
                                       : Entry{std::uint32_t(threshold), std::uint16_t(more), 0};
        // The larger pattern pays for the rest of the slot: with 0.25 and 1.5 it gives 0.75, keeps
        // 0.75, and so moves to the small ones.
        scaled[more] -= 1 - scaled[less];
        if (scaled[more] < 1) {
            large.pop_back();
            small.push_back(more);
        }
    }
    // What is left stands for itself (rounding leaves some a hair from 1): `always`, as set.
}

std::optional<std::string> channelRunError(const ChannelRun& run)
{
    // Written as a negation so that NaN, which fails both comparisons, is refused too.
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
        // The last block is cut short: 100,000 words go as 65,536 and then 34,464.
        const std::uint64_t block = std::min(run.words - done, BlockWords);
        sendBlock(code, noise, random, block, samples, tally);
        done += block;
        // Asked after the last block as well, so a refusal there still discards a finished tally.
        if (progress && !progress(done))
            return std::nullopt;
    }
    return tally;
}

} // namespace tochkomer
