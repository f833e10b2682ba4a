// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/channel/channel.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tochkomer {

// Every error pattern of every sent digit, counted by its weight and by what decoding makes of
// it: patterns[outcome][w], summed over the ten sent digits, so that patterns[o][w] over all
// outcomes is 10 C(length, w). Exact integers, for codes of up to 35 dots.
struct DecodingCensus {
    int length = GlyphDots;
    std::array<std::array<std::uint64_t, GlyphDots + 1>, OutcomeCount> patterns{};
};

// Counts, for each sent digit, its error patterns by weight and outcome: the received words
// are walked class by class of dots (dots that all ten words treat alike fare alike, so a
// class is known by how many of its dots arrived lit), and a received word is kept only as far
// as its decoding can still change: how much further each digit lies than the nearest, a digit
// dropped once the dots still to come cannot bring it level, and the error's weight. Received
// words alike in that are walked on as one, which for a font whose every dot is a class of its
// own turns 2^35 received words into about 10^8 steps. Dots that no word tells apart (lit in
// all or none) only add to every distance, and are counted by a binomial.
//
// Each sent digit's walk is a part, taken on every core at once. A count that is stopped keeps
// the parts it has finished, and goes on from there when run again.
class CensusCount {
public:
    // `highestWeight` below the code's length counts only the patterns of up to that many
    // flipped dots, and walks only the received words that near to the sent word: the
    // patterns of greater weight are then left at zero.
    explicit CensusCount(const CodeBook& code, int highestWeight = GlyphDots);
    ~CensusCount();
    CensusCount(const CensusCount&) = delete;
    CensusCount& operator=(const CensusCount&) = delete;

    // Counts on `threads` threads (0: one per core, `coreCount`) until done, or until `progress`, which
    // hears the share done after each part, returns false; true when done.
    bool run(const std::function<bool(double done)>& progress = {}, int threads = 0);
    double done() const;
    bool finished() const;
    // The census, once finished.
    std::optional<DecodingCensus> census() const;

    struct Work; // the classes, the parts and their sums, in the source

private:
    std::unique_ptr<Work> work_;
};

// The census whole, or nothing for a code too long or a count stopped by `progress`.
std::optional<DecodingCensus> takeDecodingCensus(const CodeBook& code,
                                                 const std::function<bool(double done)>& progress = {});

// The cores the counts share their work among: those this program may run on.
int coreCount();

// The sizes of the code's classes of dots, those no word tells apart among them.
std::vector<int> dotClassSizes(const CodeBook& code);

// The number of received words the census tells apart for this code: the product over the
// deciding classes of (size + 1), how long a font takes to count, from 3.5e7 for the program's
// font to 2^35.
double censusWork(const CodeBook& code);

// The probability of each outcome when every dot flips on its own with probability p, from 0
// to 1: a sum of positive terms, each taken through logarithms so that no power underflows
// before it must.
using OutcomeRates = std::array<double, OutcomeCount>;
OutcomeRates exactRates(const DecodingCensus& census, double p);

// The chance of one given pattern of w flipped dots out of n: p^w (1 - p)^(n - w).
double patternChance(int n, int w, double p);

} // namespace tochkomer
