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

// Counts every received word once, class by class: dots that all ten words treat alike (the
// same column of bits) fare alike, so a received word is known by how many dots of each class
// it has lit, and its distances to the ten words give the outcome for every sent digit at
// once. Dots that no word tells apart (lit in all or none) only add to every distance, and are
// counted by a binomial. The work is the product over the other classes of (size + 1): about
// 3.5e7 received words for the program's font, 2^35 when every dot is a class of its own.
//
// The received words are dealt out in parts to every core. A count that is stopped keeps the
// parts it has finished, and goes on from there when run again.
class CensusCount {
public:
    // `highestWeight` below the code's length counts only the patterns of up to that many
    // flipped dots, and visits only the received words that near to some code word: the
    // patterns of greater weight are then left at zero.
    explicit CensusCount(const CodeBook& code, int highestWeight = GlyphDots);
    ~CensusCount();
    CensusCount(const CensusCount&) = delete;
    CensusCount& operator=(const CensusCount&) = delete;

    // Counts on `threads` threads (0: one per core, `coreCount`) until done, or until `progress`, which
    // hears the share done after each part the calling thread counts, returns false; true when
    // done. The parts begun are finished first: a few milliseconds.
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

// The number of received words the census visits for this code.
double censusWork(const CodeBook& code);

// The probability of each outcome when every dot flips on its own with probability p, from 0
// to 1: a sum of positive terms, each taken through logarithms so that no power underflows
// before it must.
using OutcomeRates = std::array<double, OutcomeCount>;
OutcomeRates exactRates(const DecodingCensus& census, double p);

// The chance of one given pattern of w flipped dots out of n: p^w (1 - p)^(n - w).
double patternChance(int n, int w, double p);

} // namespace tochkomer
