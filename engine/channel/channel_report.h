// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/channel/channel.h"
#include "engine/channel/decoding_census.h"

#include <optional>
#include <string>
#include <vector>

namespace tochkomer {

// One outcome's share among the words sent through the channel: the count, and the 95 % score
// interval (Wilson's) around the share, which holds the true rate 95 times in 100.
struct ShareInterval {
    double share = 0;
    double low = 0;
    double high = 0;
};
ShareInterval shareInterval(std::uint64_t count, std::uint64_t total);

// A run's figures, for a file: one font's tally at one p beside the exact rates; either the
// run at the chosen p, or one of the chart's points.
struct ChannelFigures {
    std::string font;
    double flipProbability = 0;
    std::uint64_t seed = 0;
    ChannelTally tally;
    std::optional<OutcomeRates> exact;
    bool chartPoint = false;
};

// UTF-8 with a byte-order mark, comma-separated, with a Russian header: the font, whether the
// row is the chosen p's run or a chart's point, p, the seed, the outcome, its count, the words sent, the
// share, the interval and the exact rate (empty where the font's census was not taken). Numbers are written out in full, with a decimal point, never in exponent form.
std::string channelFiguresCsv(const std::vector<ChannelFigures>& figures);

// The outcome's name, the same in the window and in the files: "Принято без искажений", …
const char* outcomeName(Outcome outcome);

// `value` in full decimal form with `significant` significant digits, no trailing zeros:
// 0.01 → "0.01", 1.414781951e-12 → "0.000000000001414781951".
std::string plainDecimal(double value, int significant = 10);

} // namespace tochkomer
