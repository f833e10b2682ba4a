// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/channel/channel_experiment.h"

#include <QString>

namespace tochkomer {

// What the noise window says, in Russian.
QString outcomeTitle(Outcome outcome);
// "12,34 %", with the decimal comma.
QString percent(double share);
// For a screen reader, and for anyone: the run's p and seed, and each font's outcomes, simulated
// and exact. A live run (a few words while p moves) says so.
QString experimentSummary(const std::vector<FontResult>& results, const ChannelRun& run, bool live);
// After a stop: how far the run went.
QString stoppedRunText(std::uint64_t wordsSent);

} // namespace tochkomer
