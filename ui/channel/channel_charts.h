// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/channel/channel_experiment.h"

#include <QChart>

namespace tochkomer {

// The tallies at the chosen p as bars: a group per outcome, a bar per font, in per cent.
void showTallyBars(QChart& chart, const std::vector<FontResult>& results);

// Each outcome's rate against p from 0 to 0.5 (or from 0,001, on a logarithmic p axis), the rates
// on a logarithmic scale: the exact curves of each font whose census is taken, the simulated
// points with their 95 % intervals, and a line at the chosen p.
void showRateCurves(QChart& chart, const std::vector<FontResult>& results, double chosenP, bool logarithmic = false);

// The short names on the bar chart's axis.
QString outcomeShortName(Outcome outcome);

} // namespace tochkomer
