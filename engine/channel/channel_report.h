// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/channel/channel.h"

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

// A run's figures, for a file: one font's tally at one p beside the exact rates.
struct ChannelFigures {
    std::string font;
    double flipProbability = 0;
    ChannelTally tally;
    ExactRates exact;
};

// Comma-separated, with a header: font, p, outcome, count, words, share, the interval and the
// exact rate (empty where it is known only within a bound above 1e-9).
std::string channelFiguresCsv(const std::vector<ChannelFigures>& figures);

// The outcome's name in the files: intact, corrected, miscorrected, tie, undetected.
const char* outcomeKey(Outcome outcome);

} // namespace tochkomer
