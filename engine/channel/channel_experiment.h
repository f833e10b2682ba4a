// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/channel/channel.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tochkomer {

// One experiment of the noise window: each chosen font sent through the channel at the chosen p,
// and again at a row of p values for the chart, beside the exact rates.
struct ExperimentFont {
    std::string name;
    CodeBook code;
};

struct CurvePoint {
    double flipProbability;
    ChannelTally tally;
};

struct FontResult {
    std::string name;
    CodeBook code;
    DecodingCounts counts; // for the exact curves
    ChannelTally tally;    // at the chosen p
    ExactRates exact;      // at the chosen p
    std::vector<CurvePoint> curve;
};

// The p values of the chart's simulated points.
inline constexpr double CurveProbabilities[] = {0.005, 0.01, 0.02, 0.05, 0.1, 0.15, 0.2, 0.3, 0.4, 0.5};
// Words sent for each of them, at most.
inline constexpr std::uint64_t MaxCurveWords = 1'000'000;
// How many classes of error patterns the exact count of one font may visit.
inline constexpr double DecodingCountBudget = 3e7;

// Runs the whole experiment; `progress` hears the share done (0 to 1) now and then and stops the
// experiment by returning false, and then there is no result. `samples` transmissions of the
// main run are kept to be drawn.
std::optional<std::vector<FontResult>> runExperiment(const std::vector<ExperimentFont>& fonts, const ChannelRun& run,
                                                     std::size_t samples,
                                                     const std::function<bool(double done)>& progress = {});

} // namespace tochkomer
