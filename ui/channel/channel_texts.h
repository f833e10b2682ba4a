// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/channel/channel_experiment.h"

#include <QString>

namespace tochkomer {

// What the noise window says, in Russian.
QString outcomeTitle(Outcome outcome);
// "12,34 %", with the decimal comma.
QString percent(double share);
// For a screen reader, and for anyone: each font's outcomes at the chosen p, simulated and exact.
QString experimentSummary(const std::vector<FontResult>& results, double flipProbability);

} // namespace tochkomer
