// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/channel/channel.h"
#include "engine/channel/channel_block.h"
#include "engine/channel/channel_experiment.h"
#include "engine/channel/channel_report.h"
#include "engine/channel/decoding_census.h"
#include "engine/common/random_source.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <memory>
#include <numeric>
#include <string>

namespace tochkomer {
namespace {

// Ten words of ten dots, some close (1 and 2 differ in one dot, 3 and 4 in two) and one
// repeated (8 and 9), so that every outcome has its share.
CodeBook smallCode()
{
    // Binary literals put dot 0 at the right. Words 1 and 2 therefore differ at dot 0, and words 3
    // and 4 at dots 0 and 1. Tests rely on these near pairs to get ties and miscorrections from
    // very few flips.
    CodeBook code;
    code.length = 10;
    code.words = {0b0000000000, 0b0000011111, 0b0000011110, 0b1111100000, 0b1111100011,
                  0b1010101010, 0b0101010101, 0b1100110011, 0b0011001100, 0b0011001100};
    return code;
}

// The small code with two more dots: one lit in every word, one in none. No word tells them
// apart, so the census counts them apart from the rest.
CodeBook smallCodeWithStillDots()
{
    CodeBook code = smallCode();
    // The length grows from 10 to 12, which makes both new dots part of the word. The loop then
    // lights dot 10 in all ten words, and dot 11 stays dark because nothing sets it.
    code.length = 12;
    for (CodeWord& word : code.words)
        word |= CodeWord(1) << 10;
    return code;
}

// Every error pattern of every sent word, counted by outcome and weight.
DecodingCensus bruteForce(const CodeBook& code)
{
    DecodingCensus census;
    census.length = code.length;
    // The error runs through all 2^length patterns for each digit, so the cost is ten times that:
    // 10,240 decodings at 10 dots and 2,621,440 at 18. Each pattern is filed by its outcome and by
    // how many dots it flips, the same layout the census uses.
    for (int sent = 0; sent < DigitCount; ++sent)
        for (CodeWord error = 0; error < (CodeWord(1) << code.length); ++error)
            ++census.patterns[int(transmissionOutcome(code, sent, code.words[sent] ^ error))][std::size_t(std::popcount(error))];
    return census;
}

// Binomial coefficient through logarithms of factorials, since lgamma(n + 1) is ln n!. The largest
// value needed here, 35 over 17, is 4,537,567,650, small enough for rounding to recover the exact
// integer from a double.
double choose(int n, int k)
{
    return std::round(std::exp(std::lgamma(n + 1) - std::lgamma(k + 1) - std::lgamma(n - k + 1)));
}

TEST(DecodingCensus, CountsEveryErrorPatternOfSmallCodesAsBruteForceDoes)
{
    for (const CodeBook& code : {smallCode(), smallCodeWithStillDots()}) {
        SCOPED_TRACE(code.length);
        // The census is optional, so the ASSERT must come before any use of it: it leaves the test
        // at once, where an EXPECT would go on and dereference an empty value.
        const auto census = takeDecodingCensus(code);
        ASSERT_TRUE(census);
        const DecodingCensus expected = bruteForce(code);
        for (int outcome = 0; outcome < OutcomeCount; ++outcome) {
            EXPECT_EQ(census->patterns[std::size_t(outcome)], expected.patterns[std::size_t(outcome)]) << "outcome " << outcome;
            // Guards the test itself. If an outcome had no patterns at all in the brute-force
            // count, the equality above would compare only zeros for it and prove nothing.
            EXPECT_GT(std::accumulate(expected.patterns[std::size_t(outcome)].begin(),
                                      expected.patterns[std::size_t(outcome)].end(), std::uint64_t(0)),
                      0u)
                << "the small code shows outcome " << outcome;
        }
        // The end values matter: at p = 0 the whole share must fall on intact words, and at p =
        // 0.5 every error pattern is equally likely, so an intact ten-dot word has the rate
        // 1/1024.
        for (const double p : {0.0, 0.01, 0.3, 0.5}) {
            const OutcomeRates rates = exactRates(*census, p);
            double sum = 0;
            for (double rate : rates)
                sum += rate;
            EXPECT_NEAR(sum, 1, 1e-12) << "p = " << p;
            // Only the empty error pattern leaves a word as sent, so the rate is (1 - p) to the
            // power of the length. This also holds for the repeated words 8 and 9: receiving
            // exactly what was sent counts as intact even when another digit has the same word.
            EXPECT_NEAR(rates[int(Outcome::Intact)], std::pow(1 - p, code.length), 1e-15) << "p = " << p;
        }
    }
}

// Ten words of `length` dots drawn from `seed`, and then shaped: the dots in runs of `run`
// that all ten words treat alike (classes of many dots), and the first `copies` words made
// copies of the next, or within `near` dots of it (a digit whose every error leaves it nearest
// to one other, and one that another digit's error reaches at once).
CodeBook shapedCode(int length, std::uint64_t seed, int run, int copies, int near)
{
    CodeBook code;
    code.length = length;
    RandomSource random(seed);
    for (int dot = 0; dot < length; dot += run) {
        // One draw supplies a bit for each digit, and that bit fills the digit's word over the
        // whole run. With length 18 and run 3 there are six draws; the inner min cuts the last run
        // short if the length is no multiple of it.
        const std::uint32_t column = random.below(1u << DigitCount);
        for (int digit = 0; digit < DigitCount; ++digit)
            for (int d = dot; d < std::min(length, dot + run); ++d)
                code.words[std::size_t(digit)] |= CodeWord(column >> digit & 1) << d;
    }
    // Going upward matters: with two copies, word 0 takes the old word 1, and then word 1 takes
    // word 2, so it is words 1 and 2 that end up equal. At most nine copies are possible, because
    // the loop reads the word after the one it writes.
    for (int digit = 0; digit < copies; ++digit)
        code.words[std::size_t(digit)] = code.words[std::size_t(digit) + 1];
    // The last word becomes word 8 with `near` dots flipped, five apart: for near = 2 and length
    // 16 these are dots 0 and 5. The dots must not come round to the same place, or a second flip
    // would undo the first. This step follows the copying and replaces whatever word 9 held.
    if (near > 0) {
        code.words[DigitCount - 1] = code.words[DigitCount - 2];
        for (int k = 0; k < near; ++k)
            code.words[DigitCount - 1] ^= CodeWord(1) << (k * 5 % length);
    }
    return code;
}

TEST(DecodingCensus, CountsCodesOfEveryShapeAsBruteForceDoes)
{
    // Codes small enough to try every error pattern, each shaped to walk a way of its own:
    // digits left behind early or late, classes of one dot or of many, words repeated or
    // close, every dot deciding or few.
    const struct {
        // Goes into the failure trace, since the numbers given to shapedCode don't show which kind
        // of code went wrong.
        const char* shape;
        CodeBook code;
    } cases[] = {
        {"every dot a class of its own", shapedCode(16, 1, 1, 0, 0)},
        {"random, 18 dots", shapedCode(18, 2, 1, 0, 0)},
        {"classes of three dots", shapedCode(18, 3, 3, 0, 0)},
        {"classes of six dots", shapedCode(18, 4, 6, 0, 0)},
        {"one class of every dot", shapedCode(12, 5, 12, 0, 0)},
        {"two words repeated", shapedCode(16, 6, 1, 2, 0)},
        {"a word a dot from another", shapedCode(16, 7, 1, 0, 1)},
        {"a word two dots from another", shapedCode(16, 8, 2, 0, 2)},
        {"one dot", shapedCode(1, 9, 1, 0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shape);
        const auto census = takeDecodingCensus(c.code);
        ASSERT_TRUE(census);
        // The shapes stop at 18 dots because this count doubles with every dot added. In the
        // one-dot code ten digits share two possible words, so repeats are unavoidable there.
        const DecodingCensus expected = bruteForce(c.code);
        for (int outcome = 0; outcome < OutcomeCount; ++outcome)
            EXPECT_EQ(census->patterns[std::size_t(outcome)], expected.patterns[std::size_t(outcome)]) << "outcome " << outcome;
    }
}

TEST(DecodingCensus, TheProgramsFontHasItsKnownRatesAndEveryPatternOnce)
{
    const auto census = takeDecodingCensus(codeBookOf(Glyphs));
    ASSERT_TRUE(census);
    // Every error pattern must land in exactly one outcome, so the five counts for a weight add up
    // to ten digits times the ways to choose the flipped dots: 350 for one flip, 5,950 for two.
    // The totals stay far below 2^53, so comparing them as doubles is exact.
    for (int w = 0; w <= GlyphDots; ++w) {
        std::uint64_t all = 0;
        for (int outcome = 0; outcome < OutcomeCount; ++outcome)
            all += census->patterns[std::size_t(outcome)][std::size_t(w)];
        EXPECT_EQ(double(all), DigitCount * choose(GlyphDots, w)) << "weight " << w;
    }
    // From an enumeration of every error pattern written apart from this program, averaged over
    // the sent digit; each figure holds to as many digits as it gives.
    const struct {
        // Kept as text so that the number of digits given survives: the tolerance below is worked
        // out from the written figure, which a double could not tell.
        double p;
        const char* rates[OutcomeCount]; // intact, corrected, miscorrected, tie, undetected
    } known[] = {
        {0.01, {"0.703448", "0.288533", "1.1457e-4", "7.8753e-3", "2.9001e-5"}},
        {0.1, {"0.025032", "0.884778", "0.016898", "0.073154", "1.3847e-4"}},
        {0.3, {"3.79e-6", "0.515474", "0.233861", "0.250661", "4.81e-7"}},
    };
    for (const auto& row : known) {
        const OutcomeRates rates = exactRates(*census, row.p);
        for (int outcome = 0; outcome < OutcomeCount; ++outcome) {
            const std::string figure = row.rates[outcome];
            double expected = 0;
            std::from_chars(figure.data(), figure.data() + figure.size(), expected);
            // Without an exponent, find returns npos and substr keeps the whole figure.
            const std::string mantissa = figure.substr(0, figure.find('e'));
            // Leading zeros and the point are not significant. For 0.025032 the first significant
            // character is the 2, which leaves five digits. Every figure needs a nonzero digit, or
            // there would be no position to count from and no logarithm to take.
            const auto first = mantissa.find_first_not_of("0.");
            const int digits = int(std::count_if(mantissa.begin() + std::ptrdiff_t(first), mantissa.end(),
                                                 [](char c) { return c != '.'; }));
            // The value of one unit in the last written digit. For 0.025032 the logarithm rounds
            // down to -2, and -2 - 5 + 1 gives 10^-6. The rate may then differ by half of that,
            // the most that rounding the figure could hide, plus a sliver for floating-point
            // error.
            const double lastPlace = std::pow(10.0, std::floor(std::log10(expected)) - digits + 1);
            EXPECT_NEAR(rates[std::size_t(outcome)], expected, 0.5 * lastPlace * (1 + 1e-9))
                << "p = " << row.p << ", outcome " << outcome;
        }
    }
    for (const double p : {1e-9, 0.05, 0.3, 0.5}) {
        const OutcomeRates rates = exactRates(*census, p);
        EXPECT_NEAR(std::accumulate(rates.begin(), rates.end(), 0.0), 1, 1e-12) << "every pattern has its share at p = " << p;
    }
    // Far below a millionth a single flip is all that matters.
    const double tiny = 1e-9;
    // Miscorrected and undetected words need at least two flips here. There are 595 pairs of dots,
    // so at p = 1e-9 their share is at most about 6e-16, which fits inside the tolerance of 1e-15.
    const OutcomeRates rates = exactRates(*census, tiny);
    EXPECT_NEAR(rates[int(Outcome::Intact)] + rates[int(Outcome::Corrected)] + rates[int(Outcome::Tie)], 1, 1e-15);
    // To first order the tie rate is the number of single flips that tie, averaged over the ten
    // digits, times p. The neglected factor (1 - p)^34 is off by only 3.4e-8, well within the
    // relative 1e-6 allowed.
    EXPECT_NEAR(rates[int(Outcome::Tie)],
                double(census->patterns[int(Outcome::Tie)][1]) / DigitCount * tiny, 1e-6 * rates[int(Outcome::Tie)]);
    EXPECT_GT(rates[int(Outcome::Miscorrected)], 0) << "two flips can carry a digit nearer to another";
    EXPECT_EQ(census->patterns[int(Outcome::Undetected)][1], 0u) << "distance 2: no single flip is unseen";
}

TEST(DecodingCensus, StopsWhenAskedAndCountsOnlyFontsItCan)
{
    int reports = 0;
    CodeBook spread; // every dot a class of its own: 2^35 received words, far past the first report
    for (int digit = 0; digit < DigitCount; ++digit)
        for (int dot = 0; dot < GlyphDots; ++dot)
            spread.words[std::size_t(digit)] |= CodeWord((dot * 7 + digit * digit * 3 + dot / 5 * digit) % 11 < 5) << dot;
    // Checks the premise of the next step: a cheap census could finish before its third report,
    // and the refusal would never be put to it.
    EXPECT_GE(censusWork(spread), 1e9);
    // The callback agrees twice and refuses the third time. A refusal must give an empty result,
    // not a partial census, and no further call may follow, which the count of reports confirms.
    EXPECT_FALSE(takeDecodingCensus(spread, [&](double done) {
        EXPECT_GT(done, 0);
        EXPECT_LT(done, 1);
        return ++reports < 3;
    }));
    EXPECT_EQ(reports, 3) << "stopped at the first refusal";
    CodeBook tooLong = smallCode();
    // The words still fit in ten dots; the length alone, one more than a glyph has, must be enough
    // for the census to decline.
    tooLong.length = GlyphDots + 1;
    EXPECT_FALSE(takeDecodingCensus(tooLong));
}

TEST(Channel, TheProgramsFontThroughTheChannelMatchesTheExactRates)
{
    const CodeBook code = codeBookOf(Glyphs);
    const auto census = takeDecodingCensus(code);
    ASSERT_TRUE(census);
    // The rare outcomes need the longer run: at p = 0.01 undetected words have a rate near 2.9e-5,
    // so a million words give about 29 of them, while 200,000 would give about six.
    for (const ChannelRun run : {ChannelRun{0.01, 1'000'000, 7}, ChannelRun{0.2, 200'000, 11}}) {
        SCOPED_TRACE(run.flipProbability);
        const auto tally = simulateChannel(code, run);
        ASSERT_TRUE(tally);
        ASSERT_EQ(tally->total(), run.words);
        const OutcomeRates exact = exactRates(*census, run.flipProbability);
        for (int outcome = 0; outcome < OutcomeCount; ++outcome) {
            const double rate = exact[std::size_t(outcome)];
            // Standard deviation of a share over that many independent words. For ties at p = 0.01
            // the rate 0.0078753 gives about 8.8e-5, so the seen share may stray by 4.4e-4. The
            // seeds are fixed, so the result doesn't vary from one test run to the next.
            const double sigma = std::sqrt(rate * (1 - rate) / double(run.words));
            const double seen = double(tally->counts[outcome]) / double(run.words);
            EXPECT_LE(std::abs(seen - rate), 5 * sigma + 1e-9) << "outcome " << outcome << ": " << seen << " vs " << rate;
        }
    }
}

TEST(Channel, TheSameSeedSendsTheSameWords)
{
    const CodeBook code = codeBookOf(Glyphs);
    const ChannelRun run{0.1, 5000, 42};
    const auto first = simulateChannel(code, run, 20);
    const auto again = simulateChannel(code, run, 20);
    ASSERT_TRUE(first && again);
    EXPECT_EQ(first->counts, again->counts);
    // Checked before the loop, which indexes both lists by the size of the first.
    ASSERT_EQ(first->samples.size(), 20u);
    for (std::size_t i = 0; i < first->samples.size(); ++i) {
        EXPECT_EQ(first->samples[i].received, again->samples[i].received);
        // The stored outcome must be reproducible from the sent digit and the received word alone,
        // so that samples and tallies can't follow different rules.
        EXPECT_EQ(first->samples[i].outcome,
                  transmissionOutcome(code, first->samples[i].sent, first->samples[i].received));
    }
    // A neighbouring seed must give another sequence; otherwise the equality above would also pass
    // for a run that ignored its seed.
    const auto other = simulateChannel(code, ChannelRun{0.1, 5000, 43});
    EXPECT_NE(first->counts, other->counts);
    // Pinned, so that a later version sends the same words for the same seed.
    EXPECT_EQ(RandomSource(1).next(), 0xB3F2AF6D0FC710C5ULL);
}

TEST(Channel, VectorDecodingCountsEveryOutcomeAsWordByWordDecoding)
{
    if (!__builtin_cpu_supports("avx2"))
        GTEST_SKIP() << "this processor has no AVX2: the program decodes word by word here";
    // The small code has ties, miscorrections and a repeated word; the program's font far
    // words; p = 0.5 reaches every distance.
    for (const CodeBook& code : {smallCode(), codeBookOf(Glyphs)}) {
        for (const double p : {0.0, 0.02, 0.2, 0.5}) {
            const ChannelNoise noise(p, code.length);
            // Two generators with one seed, so both decoders should meet the same digits and the
            // same errors. Any difference in how many numbers are drawn, or in what order, shows
            // up in the samples or in the final comparison of the generators.
            RandomSource vectorRandom(77), plainRandom(77);
            ChannelTally vector, plain;
            sendBlock(code, noise, vectorRandom, 50'000, 8, vector);
            sendBlockPlain(code, noise, plainRandom, 50'000, 8, plain);
            EXPECT_EQ(vector.counts, plain.counts) << "p = " << p << ", " << code.length << " dots";
            ASSERT_EQ(vector.samples.size(), plain.samples.size());
            for (std::size_t i = 0; i < plain.samples.size(); ++i) {
                EXPECT_EQ(vector.samples[i].received, plain.samples[i].received);
                EXPECT_EQ(vector.samples[i].decoded, plain.samples[i].decoded);
            }
            EXPECT_EQ(vectorRandom.next(), plainRandom.next()) << "both leave the generator where the next block begins";
        }
    }
}

TEST(Channel, NoiseFlipsEachDotAtItsRateAndNoneBeyondTheWord)
{
    for (double p : {0.0, 0.05, 0.3, 0.5}) {
        SCOPED_TRACE(p);
        const ChannelNoise noise(p, 35);
        RandomSource random(3);
        constexpr int Draws = 200'000;
        std::array<int, 64> flips{};
        for (int i = 0; i < Draws; ++i) {
            const CodeWord error = noise.draw(random);
            // All 64 bits are counted, not just the word's 35, so that stray bits above the word
            // are caught: they would add to the distance from every digit.
            for (int dot = 0; dot < 64; ++dot)
                flips[dot] += int(error >> dot & 1);
        }
        // At p = 0.05 this is about 0.00049, so a dot may flip 10,000 times give or take 487. At p
        // = 0 it is zero, and the remaining 1e-12 permits no flip at all, since a single one
        // already makes a share of 5e-6.
        const double sigma = std::sqrt(p * (1 - p) / Draws);
        for (int dot = 0; dot < 35; ++dot)
            EXPECT_LE(std::abs(flips[dot] / double(Draws) - p), 5 * sigma + 1e-12) << "dot " << dot;
        for (int dot = 35; dot < 64; ++dot)
            EXPECT_EQ(flips[dot], 0) << "dot " << dot << " is outside the word";
    }
}

// Dots that flip on their own give a binomial count of flips a word; noise whose pattern and
// whose alias choice share random bits does not.
TEST(Channel, TheFlipsOfAWordAreBinomial)
{
    for (double p : {0.02, 0.3, 0.5}) {
        SCOPED_TRACE(p);
        const ChannelNoise noise(p, 35);
        RandomSource random(8);
        constexpr int Draws = 400'000;
        // A 35-dot word can have 0 to 35 flips, hence 36 slots.
        std::array<int, 36> byWeight{};
        for (int i = 0; i < Draws; ++i)
            ++byWeight[std::size_t(std::popcount(noise.draw(random)))];
        for (int w = 0; w <= 35; ++w) {
            // The binomial chance of w flips, summed as logarithms to keep factorials and tiny
            // powers in range. It takes log(p), so unlike the test above this one has no p = 0.
            const double chance = std::exp(std::lgamma(36) - std::lgamma(w + 1) - std::lgamma(36 - w) + w * std::log(p) +
                                           (35 - w) * std::log1p(-p));
            const double expected = Draws * chance;
            // Rare weights are passed over because the five-sigma bound assumes a roughly normal
            // count. At p = 0.5 a word without flips is expected 0.00001 times; at p = 0.02 it is
            // expected about 197,000 times and may stray by some 1,580.
            if (expected < 20)
                continue;
            EXPECT_LE(std::abs(byWeight[std::size_t(w)] - expected), 5 * std::sqrt(expected * (1 - chance)))
                << "words with " << w << " flips";
        }
    }
}

TEST(Channel, BadParametersAreRefusedWithAReason)
{
    const struct {
        ChannelRun run;
        // Only a fragment of the message, so the rest of its wording may change freely. NaN has a
        // case of its own because it compares false with both limits, and a check for too low or
        // too high would let it through.
        const char* says;
    } cases[] = {
        {{-0.01, 1000, 1}, "Вероятность"},
        {{0.51, 1000, 1}, "Вероятность"},
        {{std::nan(""), 1000, 1}, "Вероятность"},
        {{0.1, 0, 1}, "хотя бы одно"},
        {{0.1, MaxChannelWords + 1, 1}, "Слишком много"},
    };
    for (const auto& c : cases) {
        const auto error = channelRunError(c.run);
        ASSERT_TRUE(error) << c.says;
        EXPECT_NE(error->find(c.says), std::string::npos) << *error;
        // simulateChannel must refuse the same parameters by itself, without relying on the caller
        // to have asked channelRunError first.
        EXPECT_FALSE(simulateChannel(codeBookOf(Glyphs), c.run));
    }
    // Both limits belong to the valid range: p = 0.5 with the largest number of words, and p = 0
    // with a single word.
    EXPECT_FALSE(channelRunError({0.5, MaxChannelWords, 1}));
    EXPECT_FALSE(channelRunError({0.0, 1, 1}));
}

TEST(Channel, ARunReportsItsProgressAndStopsWhenAsked)
{
    const CodeBook code = codeBookOf(Glyphs);
    std::vector<std::uint64_t> heard;
    const auto whole = simulateChannel(code, {0.1, 200'000, 5}, 0, [&](std::uint64_t sent) {
        heard.push_back(sent);
        return true;
    });
    ASSERT_TRUE(whole);
    ASSERT_FALSE(heard.empty());
    EXPECT_TRUE(std::is_sorted(heard.begin(), heard.end()));
    // The last report must name the full number of words, or a progress display would stop short
    // of the end.
    EXPECT_EQ(heard.back(), 200'000u);
    int reports = 0;
    // The run has to be long enough for a second report, because that is the one refused. The
    // words already sent are then dropped and the result is empty.
    EXPECT_FALSE(simulateChannel(code, {0.1, 200'000, 5}, 0, [&](std::uint64_t) { return ++reports < 2; }));
    EXPECT_EQ(reports, 2) << "stopped at the first refusal";
}

TEST(ChannelExperiment, EachFontGetsItsRunItsCurveAndItsExactRates)
{
    std::vector<double> heard;
    // The second font has the same word for 3 and 8, so the experiment also runs with a code that
    // can't tell two digits apart. It comes without a census.
    Font same = Glyphs;
    same[3] = same[8];
    const auto census = std::make_shared<const DecodingCensus>(*takeDecodingCensus(codeBookOf(Glyphs)));
    const auto results = runExperiment({{"программы", codeBookOf(Glyphs), census}, {"с повтором", codeBookOf(same), {}}},
                                       {0.05, 2000, 9}, 4, [&](double done) {
                                           heard.push_back(done);
                                           return true;
                                       });
    ASSERT_TRUE(results);
    ASSERT_EQ(results->size(), 2u);
    for (const FontResult& font : *results) {
        EXPECT_EQ(font.tally.total(), 2000u);
        EXPECT_EQ(font.tally.samples.size(), 4u);
        ASSERT_EQ(font.curve.size(), std::size(CurveProbabilities));
        for (const CurvePoint& point : font.curve)
            EXPECT_EQ(point.tally.total(), 2000u);
    }
    ASSERT_TRUE((*results)[0].exact) << "the census given, the exact rates at the run's p";
    // Exact equality is fair here, as both sides come from the same census and the same p. The
    // next check compares pointers: the result must share the census it was given, not hold a
    // copy.
    EXPECT_EQ(*(*results)[0].exact, exactRates(*census, 0.05));
    EXPECT_EQ((*results)[0].census, census);
    EXPECT_FALSE((*results)[1].exact) << "no census, no exact rates";
    ASSERT_FALSE(heard.empty());
    // One progress scale spans both fonts, with their runs and curves, so it must not fall back
    // when the second font begins.
    EXPECT_TRUE(std::is_sorted(heard.begin(), heard.end()));
    EXPECT_NEAR(heard.back(), 1.0, 1e-12);
    EXPECT_FALSE(runExperiment({{"программы", codeBookOf(Glyphs), {}}}, {0.05, 2000, 9}, 0, [](double) { return false; }));
    EXPECT_FALSE(runExperiment({{"программы", codeBookOf(Glyphs), {}}}, {0.7, 2000, 9}, 0)) << "bad parameters";
}

// The figures file writes a rate with as many significant digits as asked, never in exponent
// form, and no zeros trailing.
TEST(ChannelReport, RatesAreWrittenToTheirSignificantDigits)
{
    // Two significant digits of 0.703448 are 0.70, written 0.7 once the trailing zero goes. Three
    // digits of 123.456 leave no fraction and so no point. Zero has no leading digit to count from
    // and is written plainly.
    const struct {
        double value;
        int significant;
        const char* written;
    } cases[] = {
        {0.0123456, 3, "0.0123"}, {2.90007e-5, 6, "0.0000290007"}, {0.703448, 2, "0.7"},
        {123.456, 3, "123"},      {0.5, 10, "0.5"},                {0, 6, "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(plainDecimal(c.value, c.significant), c.written) << c.value << " to " << c.significant;
}

TEST(ChannelReport, IntervalsHoldTheShareAndTheFileHasARowPerOutcome)
{
    const struct {
        // The bounds agree with the Wilson score interval at z = 1.96: for 0 of 100 the upper one
        // is 3.8416 / 103.8416 = 0.037. Unlike a plain margin around the share, it doesn't shrink
        // to nothing when the count is zero or full.
        std::uint64_t count, total;
        double low, high;
    } cases[] = {{0, 100, 0, 0.037}, {50, 100, 0.404, 0.596}, {100, 100, 0.963, 1}, {1, 1'000'000, 1.7e-7, 5.7e-6}};
    for (const auto& c : cases) {
        const ShareInterval interval = shareInterval(c.count, c.total);
        EXPECT_NEAR(interval.low, c.low, 0.001 * std::max(c.low, 1e-6) + 1e-7) << c.count << "/" << c.total;
        EXPECT_NEAR(interval.high, c.high, 0.001 * c.high + 1e-7) << c.count << "/" << c.total;
        EXPECT_LE(interval.low, interval.share);
        EXPECT_GE(interval.high, interval.share);
    }
    // The comma in the font's name forces the CSV to quote it. The counts set next add up to 100,
    // so each share can be read straight from its count.
    ChannelFigures figures{"шрифт, мой", 0.01, 7, {}, {}};
    figures.tally.counts = {70, 20, 5, 4, 1};
    // The copy keeps the counts, so the two sets of rows differ only in kind, p, seed and exact
    // rates.
    ChannelFigures point = figures;
    point.chartPoint = true;
    point.flipProbability = 0.5;
    point.seed = 12;
    point.exact = OutcomeRates{1.414781951e-12, 0.2, 0.05, 0.04, 0.01};
    const std::string csv = channelFiguresCsv({figures, point});
    ASSERT_EQ(csv.rfind("\xEF\xBB\xBF", 0), 0u) << "a UTF-8 byte-order mark first, as the results files have";
    // The byte-order mark takes three bytes, so the header starts at 3 and the same 3 comes off
    // its length.
    EXPECT_EQ(csv.substr(3, csv.find('\n') - 3),
              "Шрифт,Строка,p,Зерно,Исход,Число,Слов,Доля,Нижняя граница 95 %,Верхняя граница 95 %,По формуле");
    EXPECT_NE(csv.find("\n\"шрифт, мой\",выбранное p,0.01,7,Принято без искажений,70,100,0.7,"), std::string::npos) << csv;
    EXPECT_NE(csv.find(",Ошибка обнаружена и исправлена верно,20,100,0.2,"), std::string::npos);
    // Cuts the file from the first tie row, which belongs to the figures without exact rates. Its
    // first line must end in a comma right before the newline, meaning an empty last field. The
    // outcome's name holds a comma itself and is therefore quoted.
    const std::string tie = csv.substr(csv.find(",\"Обнаружена, но исправить нельзя (ничья)\","));
    EXPECT_EQ(tie.find(",\n"), tie.find('\n') - 1) << "a rate not yet counted is left empty";
    EXPECT_NE(csv.find("\n\"шрифт, мой\",точка графика,0.5,12,Принято без искажений,70,100,0.7,"), std::string::npos)
        << "the chart's point is told apart from the chosen p's run: " << csv;
    EXPECT_NE(csv.find(",0.000000000001414781951\n"), std::string::npos) << "no exponent form: " << csv;
    // The search can cover the whole file because the texts are Cyrillic, whose UTF-8 bytes never
    // equal the Latin letter, so only an exponent could match.
    EXPECT_EQ(csv.find('e'), std::string::npos) << csv;
    // One header and five outcomes for each of the two figures make 11 lines, the last one also
    // ended by a newline.
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 1 + 2 * OutcomeCount);
}

} // namespace
} // namespace tochkomer
