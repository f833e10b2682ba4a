// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/channel/channel_experiment.h"

#include <algorithm>

namespace tochkomer {

// Sends each font through the channel once at the chosen p, then once for each chart point, and
// gathers the tallies and exact rates into one result per font. The plan and the runs share one
// rule: a chart point gets the main run's words, capped at MaxCurveWords, so 2 fonts at 3,000,000
// words plan 2 × (3,000,000 + 10 × 1,000,000) = 26,000,000. A run that ends without a tally drops
// the whole experiment, finished fonts too.
std::uint64_t plannedExperimentWords(std::size_t fonts, const ChannelRun& run)
{
    return std::uint64_t(fonts) * (run.words + std::size(CurveProbabilities) * std::min(run.words, MaxCurveWords));
}

std::optional<std::vector<FontResult>> runExperiment(const std::vector<ExperimentFont>& fonts, const ChannelRun& run,
                                                     std::size_t samples, const std::function<bool(double)>& progress)
{
    if (channelRunError(run))
        return std::nullopt;
    const std::uint64_t curveWords = std::min(run.words, MaxCurveWords);
    const double perFont = double(run.words) + double(std::size(CurveProbabilities) * curveWords);
    const double all = perFont * double(fonts.size());
    double before = 0;
    // Words sent so far in this font's runs, as a share of the whole experiment.
    const auto reporting = [&](double base) {
        // `base` is captured by value, since the caller's variable moves on; an empty `progress`
        // means carry on.
        return [&progress, &all, base](std::uint64_t sent) { return !progress || progress((base + double(sent)) / all); };
    };

    std::vector<FontResult> results;
    for (const ExperimentFont& font : fonts) {
        FontResult result{font.name, font.code, font.census, {}, {}, {}, {}, {}};
        auto tally = simulateChannel(font.code, run, samples, reporting(before));
        if (!tally)
            return std::nullopt;
        result.tally = std::move(*tally);
        if (font.census)
            result.exact = exactRates(*font.census, run.flipProbability);
        double base = before + double(run.words);
        for (std::size_t i = 0; i < std::size(CurveProbabilities); ++i) {
            // Seeds seed + 1 to seed + 10 differ from the main run's and repeat for every font.
            const ChannelRun point{CurveProbabilities[i], curveWords, run.seed + 1 + i};
            auto pointTally = simulateChannel(font.code, point, 0, reporting(base));
            if (!pointTally)
                return std::nullopt;
            result.curve.push_back({point.flipProbability, point.seed, std::move(*pointTally)});
            base += double(curveWords);
        }
        before += perFont;
        results.push_back(std::move(result));
    }
    return results;
}

} // namespace tochkomer
