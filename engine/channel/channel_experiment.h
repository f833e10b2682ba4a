// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/channel/channel.h"
#include "engine/channel/census_estimate.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tochkomer {

// One experiment of the noise window: each chosen font sent through the channel at the chosen p,
// and again at a row of p values for the chart, beside the exact rates.
// A font's census, taken beforehand (it may take a while), gives the exact rates; without it
// the experiment runs and the exact rates are left out.
struct ExperimentFont {
    std::string name;
    CodeBook code;
    std::shared_ptr<const DecodingCensus> census;
};

struct CurvePoint {
    double flipProbability;
    std::uint64_t seed;
    ChannelTally tally;
};

struct FontResult {
    std::string name;
    CodeBook code;
    std::shared_ptr<const DecodingCensus> census; // for the exact curves, when taken
    ChannelTally tally;                            // at the chosen p
    std::optional<OutcomeRates> exact;             // at the chosen p, when the census is taken
    std::vector<CurvePoint> curve;
    std::shared_ptr<const CensusEstimate> estimate; // for the estimated curves meanwhile
    std::optional<RateEstimate> estimated;         // at the chosen p, from the estimate
};

// The p values of the chart's simulated points.
inline constexpr double CurveProbabilities[] = {0.005, 0.01, 0.02, 0.05, 0.1, 0.15, 0.2, 0.3, 0.4, 0.5};
// Words sent for each of them, at most.
inline constexpr std::uint64_t MaxCurveWords = 1'000'000;

// The words the whole experiment sends, the chart's points too.
std::uint64_t plannedExperimentWords(std::size_t fonts, const ChannelRun& run);

// Runs the whole experiment; `progress` hears the share done (0 to 1) now and then and stops the
// experiment by returning false, and then there is no result. `samples` transmissions of the
// main run are kept to be drawn.
std::optional<std::vector<FontResult>> runExperiment(const std::vector<ExperimentFont>& fonts, const ChannelRun& run,
                                                     std::size_t samples,
                                                     const std::function<bool(double done)>& progress = {});

} // namespace tochkomer
