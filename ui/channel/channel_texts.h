// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "channel/theory_keeper.h"
#include "engine/channel/channel_experiment.h"

#include <QString>

namespace tochkomer {

// What the noise window says, in Russian.
QString outcomeTitle(Outcome outcome);
// A share to its three significant digits, with the decimal comma and no trailing zeros:
// "70,3 %", "0,58 %", "0,002 %"; below one in 100 000 as "1 из 2,9 млн". Zero only when it is.
QString percent(double share);
// What became of a font's exact rates, for the summary: being counted and how far, stopped and
// how to go on, or to begin once the font settles. Empty when they are known.
QString theoryStatusText(const FontResult& font, const FontTheory& theory);
// For a screen reader, and for anyone: the run's p and seed, and each font's outcomes, simulated
// and exact or estimated, and what is being counted. A live run (a few words while p moves)
// says so.
QString experimentSummary(const std::vector<FontResult>& results, const std::vector<FontTheory>& theories,
                          const ChannelRun& run, bool live);
// After a stop: how far the run went.
QString stoppedRunText(std::uint64_t wordsSent);

} // namespace tochkomer
