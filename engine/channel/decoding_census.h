// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/channel/channel.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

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
// `progress` hears the share done now and then; returning false stops the count, and then
// there is no census.
std::optional<DecodingCensus> takeDecodingCensus(const CodeBook& code,
                                                 const std::function<bool(double done)>& progress = {});

// The number of received words the census visits for this code.
double censusWork(const CodeBook& code);

// The probability of each outcome when every dot flips on its own with probability p, from 0
// to 1: a sum of positive terms, each taken through logarithms so that no power underflows
// before it must.
using OutcomeRates = std::array<double, OutcomeCount>;
OutcomeRates exactRates(const DecodingCensus& census, double p);

} // namespace tochkomer
