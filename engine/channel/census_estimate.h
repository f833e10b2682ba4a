// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/channel/decoding_census.h"

#include <array>
#include <optional>

namespace tochkomer {

// The rates of a font whose census would take long, known within a second: the patterns of the
// low weights counted whole (the census of the received words near some code word), and those
// of the few highest weights too; every other weight a stratum of its own, its outcomes' shares
// estimated from random patterns of exactly that weight. Intact and undetected words are
// counted exactly at every weight: they are the code words themselves.
struct CensusEstimate {
    int length = GlyphDots;
    std::array<bool, GlyphDots + 1> whole{}; // the weight's patterns all counted
    DecodingCensus counted;                  // by weight, where counted whole; intact and undetected everywhere
    std::array<std::array<double, GlyphDots + 1>, OutcomeCount> share{};    // of a sampled weight's patterns
    std::array<std::array<double, GlyphDots + 1>, OutcomeCount> variance{}; // of that share
    std::array<std::uint64_t, GlyphDots + 1> samples{};                     // random patterns drawn of a sampled weight
};

struct EstimateBudget {
    double lowWords = 1.2e9;        // received words near the code words the low weights may reach
    int samplesPerWeight = 1 << 19; // random patterns of each other weight (more for the first few)
};

// Nothing for a code too long.
std::optional<CensusEstimate> estimateCensus(const CodeBook& code, const EstimateBudget& budget = {}, int threads = 0);

// The estimated rates at p, and for each a bound on its error: four standard errors of the
// sampled strata, and never more than their whole chance (the rate lies between the part
// counted whole and that plus every sampled pattern's chance). Zero where all is counted.
struct RateEstimate {
    OutcomeRates rates{};
    OutcomeRates bound{};
};
RateEstimate estimatedRates(const CensusEstimate& estimate, double p);

} // namespace tochkomer
