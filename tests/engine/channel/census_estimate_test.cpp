// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/channel/census_estimate.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <string>

namespace tochkomer {
namespace {

// Ten words of `length` dots with every dot a class of its own (no two dots lit in the same
// words), so that nothing collapses and every weight is met.
CodeBook spreadCode(int length)
{
    CodeBook code;
    code.length = length;
    for (int dot = 0; dot < length; ++dot) {
        const unsigned column = unsigned(dot * 29 + 5) % 1022 + 1;
        for (int digit = 0; digit < DigitCount; ++digit)
            code.words[std::size_t(digit)] |= CodeWord(column >> digit & 1) << dot;
    }
    return code;
}

// The program's font with a few dots flipped: still quick to count whole.
CodeBook editedFont(int flips)
{
    CodeBook code = codeBookOf(Glyphs);
    for (int i = 0; i < flips; ++i)
        code.words[std::size_t(i * 3 % DigitCount)] ^= CodeWord(1) << (i * 11 % GlyphDots);
    return code;
}

DecodingCensus bruteForce(const CodeBook& code)
{
    DecodingCensus census;
    census.length = code.length;
    for (int sent = 0; sent < DigitCount; ++sent)
        for (CodeWord error = 0; error < (CodeWord(1) << code.length); ++error)
            ++census.patterns[int(transmissionOutcome(code, sent, code.words[sent] ^ error))][std::size_t(std::popcount(error))];
    return census;
}

TEST(CensusCount, TheLowWeightsAloneAreCountedAsAWholeCensusCountsThem)
{
    for (const CodeBook& code : {spreadCode(14), codeBookOf(Glyphs)}) {
        const DecodingCensus whole = code.length < 20 ? bruteForce(code) : *takeDecodingCensus(code);
        for (int highest : {0, 1, 3, 6}) {
            SCOPED_TRACE(testing::Message() << "length " << code.length << ", up to " << highest);
            CensusCount count(code, highest);
            ASSERT_TRUE(count.run());
            const auto low = count.census();
            ASSERT_TRUE(low);
            for (int o = 0; o < OutcomeCount; ++o)
                for (int w = 0; w <= code.length; ++w)
                    EXPECT_EQ(low->patterns[std::size_t(o)][std::size_t(w)], w <= highest ? whole.patterns[std::size_t(o)][std::size_t(w)] : 0u)
                        << "outcome " << o << ", weight " << w;
        }
    }
}

TEST(CensusCount, AStoppedCountKeepsItsPartsAndGoesOnToTheSameCensus)
{
    const CodeBook code = editedFont(4);
    const DecodingCensus onOneThread = [&] {
        CensusCount count(code);
        EXPECT_TRUE(count.run({}, 1));
        return *count.census();
    }();
    CensusCount count(code);
    int reports = 0;
    EXPECT_FALSE(count.run([&](double) { return ++reports < 3; }, 4));
    EXPECT_FALSE(count.finished());
    EXPECT_FALSE(count.census()) << "a stopped count gave a census";
    const double stoppedAt = count.done();
    EXPECT_GT(stoppedAt, 0);
    EXPECT_LT(stoppedAt, 1);
    double first = -1;
    EXPECT_TRUE(count.run([&](double done) {
        if (first < 0)
            first = done;
        return true;
    }));
    EXPECT_GT(first, stoppedAt) << "the count began again from nothing";
    ASSERT_TRUE(count.census());
    EXPECT_EQ(count.census()->patterns, onOneThread.patterns) << "parts counted twice or not at all";
}

// Each outcome's estimate against the exact rate at p across the chart, with its bound.
struct Miss {
    double worstOutside = 0;  // how far beyond its bound an estimate fell, relative to the bound
    double worstRelative = 0; // the bound's largest share of an exact rate above 1e-9
};

Miss compare(const CodeBook& code, const EstimateBudget& budget)
{
    const auto estimate = estimateCensus(code, budget);
    const auto census = takeDecodingCensus(code);
    EXPECT_TRUE(estimate && census);
    Miss miss;
    for (int step = 1; step <= 250; ++step) {
        const double p = 0.5 * step / 250;
        const OutcomeRates exact = exactRates(*census, p);
        const RateEstimate guess = estimatedRates(*estimate, p);
        for (int o = 0; o < OutcomeCount; ++o) {
            const double error = std::abs(guess.rates[std::size_t(o)] - exact[std::size_t(o)]);
            const double allowed = guess.bound[std::size_t(o)] + 1e-12 * exact[std::size_t(o)];
            if (error > allowed) {
                ADD_FAILURE() << "outcome " << o << " at p = " << p << ": estimated " << guess.rates[std::size_t(o)]
                              << ", exact " << exact[std::size_t(o)] << ", bound " << guess.bound[std::size_t(o)];
                miss.worstOutside = std::max(miss.worstOutside, error / std::max(allowed, 1e-300));
            }
            if (exact[std::size_t(o)] > 1e-9)
                miss.worstRelative = std::max(miss.worstRelative, guess.bound[std::size_t(o)] / exact[std::size_t(o)]);
        }
    }
    return miss;
}

TEST(CensusEstimate, LiesWithinItsBoundOfTheExactRatesAndTheBoundIsBelowOnePerCent)
{
    // Fonts small enough to count whole, estimated as a font that is not would be; and a font
    // whose every dot is a class, where wrong decodings at a small p come from weights too
    // many to count in a second.
    const struct {
        std::string name;
        CodeBook code;
    } cases[] = {
        {"the program's font", editedFont(0)},
        {"3 dots flipped", editedFont(3)},
        {"9 dots flipped", editedFont(9)},
        {"every dot a class of its own", spreadCode(GlyphDots)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Miss miss = compare(c.code, {});
        EXPECT_LT(miss.worstRelative, 0.01) << "the bound is too wide for the figures shown";
    }
}

TEST(CensusEstimate, AnEstimateOfFewLowWeightsAndFewSamplesStillKeepsWithinItsBound)
{
    const struct {
        CodeBook code;
        EstimateBudget budget;
    } cases[] = {
        {codeBookOf(Glyphs), {1e4, 1 << 14}},  // up to two flips counted whole, the rest sampled
        {spreadCode(20), {100, 1 << 12}},      // no flip counted; the few highest weights whole
        {spreadCode(20), {1e6, 1 << 16}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "length " << c.code.length << ", " << c.budget.lowWords << " words");
        compare(c.code, c.budget);
        const auto estimate = estimateCensus(c.code, c.budget);
        const RateEstimate guess = estimatedRates(*estimate, 0.1);
        EXPECT_EQ(guess.bound[int(Outcome::Intact)], 0) << "the code words themselves are counted exactly";
        EXPECT_EQ(guess.bound[int(Outcome::Undetected)], 0);
        EXPECT_GT(guess.bound[int(Outcome::Corrected)], 0) << "a sampled estimate claims to be exact";
        // The bound stands on each weight's own number of samples: every weight is either
        // counted whole or drawn at least as often as asked.
        for (int w = 0; w <= c.code.length; ++w) {
            const std::uint64_t drawn = estimate->samples.at(std::size_t(w));
            EXPECT_NE(estimate->whole.at(std::size_t(w)), drawn > 0) << "weight " << w;
            if (drawn > 0)
                EXPECT_GE(drawn, std::uint64_t(c.budget.samplesPerWeight)) << "weight " << w;
        }
    }
}

} // namespace
} // namespace tochkomer
