// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/channel/channel.h"
#include "engine/channel/channel_block.h"
#include "engine/channel/channel_experiment.h"
#include "engine/channel/channel_report.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>

namespace tochkomer {
namespace {

// Ten words of ten dots, some close (1 and 2 differ in one dot, 3 and 4 in two) and one
// repeated (8 and 9), so that every outcome has its share.
CodeBook smallCode()
{
    CodeBook code;
    code.length = 10;
    // Sending 1 with its lowest dot flipped brings exactly word 2, so a single flip already passes
    // for another digit. Changing a word here can take an outcome out of the code's reach, which
    // the last loop of the first test would report.
    code.words = {0b0000000000, 0b0000011111, 0b0000011110, 0b1111100000, 0b1111100011,
                  0b1010101010, 0b0101010101, 0b1100110011, 0b0011001100, 0b0011001100};
    return code;
}

// Every error pattern of every sent word, weighed by its probability.
std::array<double, OutcomeCount> bruteForce(const CodeBook& code, double p)
{
    // The braces zero the array, which the loop below depends on because it only ever adds.
    std::array<double, OutcomeCount> rates{};
    // With ten dots this is 10 × 1024 = 10,240 transmissions a call. The cost doubles with each
    // added dot, so this reference suits short codes only.
    for (int sent = 0; sent < DigitCount; ++sent)
        for (CodeWord error = 0; error < (CodeWord(1) << code.length); ++error) {
            const int w = std::popcount(error);
            // The chance of one particular pattern with w flips, divided by the number of digits
            // because each digit is sent equally often; over the whole loop the chances add up to
            // 1. At p = 0 the empty pattern still gets its full share, as pow(0, 0) is 1, and
            // every other pattern gets 0.
            const double chance = std::pow(p, w) * std::pow(1 - p, code.length - w) / DigitCount;
            rates[int(transmissionOutcome(code, sent, code.words[sent] ^ error))] += chance;
        }
    return rates;
}

// Checks the formula twice against the brute force: with every weight counted, where it has to
// agree, and with weights up to 3 only, where it has to enclose the true rate between a lower and
// an upper end.
TEST(Channel, ExactRatesAgreeWithEveryErrorPatternOfASmallCode)
{
    const CodeBook code = smallCode();
    const DecodingCounts all = countDecodingOutcomes(code, code.length);
    const DecodingCounts some = countDecodingOutcomes(code, 3);
    for (double p : {0.0, 0.01, 0.1, 0.3, 0.5}) {
        SCOPED_TRACE(p);
        const auto expected = bruteForce(code, p);
        const ExactRates whole = exactRates(code, all, p);
        // Ten flips are the most a ten-dot word can suffer, so counting up to the code's length
        // leaves no pattern out.
        EXPECT_NEAR(whole.decodingRemainder, 0, 1e-15);
        for (int outcome = 0; outcome < OutcomeCount; ++outcome)
            EXPECT_NEAR(whole.rates[outcome], expected[outcome], 1e-12) << "outcome " << outcome;
        const ExactRates part = exactRates(code, some, p);
        // What is left out is the chance of more than three flips. At p = 0.5 that is 1 - (1 + 10
        // + 45 + 120) / 1024, about 0.83, so the enclosure below is very wide there, while at p =
        // 0 it closes completely.
        EXPECT_NEAR(part.decodingRemainder, binomialTail(code.length, 3, p), 1e-15);
        // Patterns beyond the counted weight can belong to any of these three outcomes. Each
        // partial rate is therefore a lower end, and adding the whole remainder to it gives an
        // upper one; 1e-15 absorbs rounding.
        for (Outcome outcome : {Outcome::Corrected, Outcome::Miscorrected, Outcome::Tie}) {
            EXPECT_LE(part.rates[int(outcome)], expected[int(outcome)] + 1e-15);
            EXPECT_GE(part.rates[int(outcome)] + part.decodingRemainder, expected[int(outcome)] - 1e-15);
        }
    }
    // Without this the comparisons above could agree on 0 against 0 for an outcome the small code
    // never produces.
    for (int outcome = 0; outcome < OutcomeCount; ++outcome)
        EXPECT_GT(bruteForce(code, 0.3)[outcome], 0) << "the small code shows outcome " << outcome;
}

// Compares a simulated run with the formula. The seeds are fixed, so a given build either passes
// or fails every time rather than now and then.
TEST(Channel, TheProgramsFontThroughTheChannelMatchesTheExactRates)
{
    const CodeBook code = codeBookOf(Glyphs);
    // Ten flips are far more than p = 0.01 brings to 35 dots, but at p = 0.2 the average is
    // already 7, and the patterns beyond ten carry a noticeable share of the probability.
    const DecodingCounts counts = countDecodingOutcomes(code, 10);
    for (const ChannelRun run : {ChannelRun{0.01, 1'000'000, 7}, ChannelRun{0.2, 200'000, 11}}) {
        SCOPED_TRACE(run.flipProbability);
        const auto tally = simulateChannel(code, run);
        ASSERT_TRUE(tally);
        ASSERT_EQ(tally->total(), run.words);
        const ExactRates exact = exactRates(code, counts, run.flipProbability);
        for (int outcome = 0; outcome < OutcomeCount; ++outcome) {
            // Intact and undetected words need no decoding, so their rates are compared in every
            // run. The other three are skipped where the counted weights do not settle them
            // closely enough.
            const bool decoding = outcome != int(Outcome::Intact) && outcome != int(Outcome::Undetected);
            if (decoding && !exact.decodingExact())
                continue;
            const double rate = exact.rates[outcome];
            // The standard deviation of a share seen in that many independent words. For intact
            // words at p = 0.01 the rate is 0.7034, which gives about 0.00046 over a million
            // words, so five of them allow a miss of about 0.0023. The 1e-9 added below matters
            // when the rate is so near 0 that sigma vanishes.
            const double sigma = std::sqrt(rate * (1 - rate) / double(run.words));
            const double seen = double(tally->counts[outcome]) / double(run.words);
            EXPECT_LE(std::abs(seen - rate), 5 * sigma + 1e-9) << "outcome " << outcome << ": " << seen << " vs " << rate;
        }
        // What is detected is all the rest, exactly.
        const double detected = 1 - exact.rates[int(Outcome::Intact)] - exact.rates[int(Outcome::Undetected)];
        // The sum of the three decoding outcomes can be checked even when the loop skipped them
        // one by one, because the expected value is built from the two other rates alone.
        const double seenDetected = double(tally->counts[int(Outcome::Corrected)] + tally->counts[int(Outcome::Miscorrected)] +
                                           tally->counts[int(Outcome::Tie)]) /
                                    double(run.words);
        EXPECT_LE(std::abs(seenDetected - detected), 5 * std::sqrt(detected * (1 - detected) / double(run.words)));
    }
}

TEST(Channel, AtOnePercentTheFontsDecodingIsExactToTheStatedBound)
{
    const CodeBook code = codeBookOf(Glyphs);
    // The highest weight to count is derived from a budget of 3e7 instead of being fixed, and the
    // check that follows requires this budget to be enough for the font at p = 0.01.
    const ExactRates exact = exactRates(code, countDecodingOutcomes(code, affordableWeight(code, 3e7)), 0.01);
    EXPECT_TRUE(exact.decodingExact()) << "remainder " << exact.decodingRemainder;
    double sum = 0;
    for (double rate : exact.rates)
        sum += rate;
    // Patterns beyond the counted weight are in none of the rates, so the sum may fall short of 1
    // by the remainder; the tolerance limits how much.
    EXPECT_NEAR(sum, 1, 1e-9);
    // Distance 2: one flip of 8 at the dot it shares with 6 ties; no single flip is undetected.
    EXPECT_GT(exact.rates[int(Outcome::Tie)], 0);
    // A word arrives intact when none of its 35 dots flips: 0.99^35 is about 0.7034.
    EXPECT_NEAR(exact.rates[int(Outcome::Intact)], std::pow(0.99, 35), 1e-15);
}

TEST(Channel, TheSameSeedSendsTheSameWords)
{
    const CodeBook code = codeBookOf(Glyphs);
    const ChannelRun run{0.1, 5000, 42};
    const auto first = simulateChannel(code, run, 20);
    const auto again = simulateChannel(code, run, 20);
    ASSERT_TRUE(first && again);
    EXPECT_EQ(first->counts, again->counts);
    ASSERT_EQ(first->samples.size(), 20u);
    for (std::size_t i = 0; i < first->samples.size(); ++i) {
        EXPECT_EQ(first->samples[i].received, again->samples[i].received);
        // Recomputes the outcome from the sent digit and the received word, so a sample cannot
        // carry a label that disagrees with its own dots.
        EXPECT_EQ(first->samples[i].outcome,
                  transmissionOutcome(code, first->samples[i].sent, first->samples[i].received));
    }
    const auto other = simulateChannel(code, ChannelRun{0.1, 5000, 43});
    // Two seeds could in principle give equal counts, but with both seeds fixed the answer is the
    // same on every run.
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
            // Equal seeds give both decoders the same noise, so any difference in the tallies
            // comes from the decoding and not from chance.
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
            // Equal next values show that both ways drew equally often from the generator. If one
            // drew more, every later block would differ between processors with and without AVX2.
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
        // One counter for each of the 64 bit positions, not just the 35 dots of the word, so that
        // a flip above the word is seen as well.
        std::array<int, 64> flips{};
        for (int i = 0; i < Draws; ++i) {
            const CodeWord error = noise.draw(random);
            for (int dot = 0; dot < 64; ++dot)
                flips[dot] += int(error >> dot & 1);
        }
        // At p = 0.05 this is about 0.0005, so a dot's rate may be off by about 0.0024. At p = 0
        // it is 0, and practically no flip is tolerated.
        const double sigma = std::sqrt(p * (1 - p) / Draws);
        for (int dot = 0; dot < 35; ++dot)
            EXPECT_LE(std::abs(flips[dot] / double(Draws) - p), 5 * sigma + 1e-12) << "dot " << dot;
        for (int dot = 35; dot < 64; ++dot)
            EXPECT_EQ(flips[dot], 0) << "dot " << dot << " is outside the word";
    }
}

TEST(Channel, BadParametersAreRefusedWithAReason)
{
    // Each case breaks one limit and leaves the other parameters valid, so the text looked for
    // names the limit that was broken. NaN has its own case because every ordered comparison with
    // it is false, and a plain range test can let it through.
    const struct {
        ChannelRun run;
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
        // The simulation refuses the same parameters by itself, so a caller that skips the check
        // gets an empty result and no tally.
        EXPECT_FALSE(simulateChannel(codeBookOf(Glyphs), c.run));
    }
    // Both ends of each range are allowed: p of 0 and 0.5, one word and the maximum.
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
    EXPECT_EQ(heard.back(), 200'000u);
    int reports = 0;
    // The first report returns 1 < 2, true, and the run goes on; the second returns 2 < 2, false,
    // and the run ends without a result. The run has to be long enough to report at least twice.
    EXPECT_FALSE(simulateChannel(code, {0.1, 200'000, 5}, 0, [&](std::uint64_t) { return ++reports < 2; }));
    EXPECT_EQ(reports, 2) << "stopped at the first refusal";
}

TEST(ChannelExperiment, EachFontGetsItsRunItsCurveAndItsExactRates)
{
    std::vector<double> heard;
    Font same = Glyphs;
    // Digit 3 takes the shape of 8, so the second font has two digits with one code word.
    same[3] = same[8];
    const auto results = runExperiment({{"программы", codeBookOf(Glyphs)}, {"с повтором", codeBookOf(same)}},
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
        // Holds for the font with the repeated word too: intact means that no dot flipped, whether
        // or not another digit shares the word. 0.95^35 is about 0.166.
        EXPECT_NEAR(font.exact.rates[int(Outcome::Intact)], std::pow(0.95, 35), 1e-12);
    }
    EXPECT_GT((*results)[1].exact.rates[int(Outcome::Intact)] + (*results)[1].exact.rates[int(Outcome::Undetected)], 0);
    ASSERT_FALSE(heard.empty());
    EXPECT_TRUE(std::is_sorted(heard.begin(), heard.end()));
    // Progress is one share for the whole experiment, both fonts and their curves together, so it
    // rises to 1 once and does not start again for each run.
    EXPECT_NEAR(heard.back(), 1.0, 1e-12);
    EXPECT_FALSE(runExperiment({{"программы", codeBookOf(Glyphs)}}, {0.05, 2000, 9}, 0, [](double) { return false; }));
    EXPECT_FALSE(runExperiment({{"программы", codeBookOf(Glyphs)}}, {0.7, 2000, 9}, 0)) << "bad parameters";
}

TEST(ChannelReport, IntervalsHoldTheShareAndTheFileHasARowPerOutcome)
{
    const struct {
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
    // The comma in the name makes the writer put the field in quotes; unquoted, it would shift
    // every later column.
    ChannelFigures figures{"шрифт, мой", 0.01, {}, {}};
    figures.tally.counts = {70, 20, 5, 4, 1};
    figures.exact.rates = {0.7, 0.2, 0.05, 0.04, 0.01};
    // A remainder this large leaves the rates of the decoding outcomes unsettled, and the tie row
    // below is checked for an empty formula field.
    figures.exact.decodingRemainder = 1e-3;
    ChannelFigures point = figures;
    point.chartPoint = true;
    point.flipProbability = 0.5;
    // A rate this small would come out in exponent form under default number formatting, and its
    // remainder of 0 makes sure the formula column is filled in.
    point.exact.rates[0] = 1.414781951e-12;
    point.exact.decodingRemainder = 0;
    const std::string csv = channelFiguresCsv({figures, point});
    ASSERT_EQ(csv.rfind("\xEF\xBB\xBF", 0), 0u) << "a UTF-8 byte-order mark first, as the results files have";
    // Skips the three bytes of the byte-order mark; the length is reduced by the same three so
    // that the header ends just before its newline.
    EXPECT_EQ(csv.substr(3, csv.find('\n') - 3),
              "Шрифт,Строка,p,Исход,Число,Слов,Доля,Нижняя граница 95 %,Верхняя граница 95 %,По формуле");
    EXPECT_NE(csv.find("\n\"шрифт, мой\",выбранное p,0.01,Принято без искажений,70,100,0.7,"), std::string::npos) << csv;
    EXPECT_NE(csv.find(",Ошибка обнаружена и исправлена верно,20,100,0.2,"), std::string::npos);
    const std::string tie = csv.substr(csv.find(",\"Обнаружена, но исправить нельзя (ничья)\","));
    // The first comma followed by a newline has to sit right at the end of this row, which means
    // that the row's last field is empty.
    EXPECT_EQ(tie.find(",\n"), tie.find('\n') - 1) << "a decoding rate known only within a wide bound is left empty";
    EXPECT_NE(csv.find("\n\"шрифт, мой\",точка графика,0.5,Принято без искажений,70,100,0.7,"), std::string::npos)
        << "the chart's point is told apart from the chosen p's run: " << csv;
    EXPECT_NE(csv.find(",0.000000000001414781951\n"), std::string::npos) << "no exponent form: " << csv;
    // Searching the whole text for a Latin e works because the bytes of Cyrillic letters in UTF-8
    // are all above the ASCII range and cannot match it.
    EXPECT_EQ(csv.find('e'), std::string::npos) << csv;
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 1 + 2 * OutcomeCount);
}

} // namespace
} // namespace tochkomer
