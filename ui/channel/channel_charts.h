// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/channel/channel_experiment.h"

#include <QChart>

namespace tochkomer {

// How large the charts draw: for a screen, or for a projector (text of 18 pixels, thick lines).
struct ChartLook {
    bool large = false;
    int textPixels() const { return large ? 18 : 12; }
    qreal lineWidth() const { return large ? 4 : 2; }
};

// The tallies at the chosen p as bars: a group per outcome, a bar per font, in per cent.
void showTallyBars(QChart& chart, const std::vector<FontResult>& results, ChartLook look = {});

// Each outcome's rate against p from 0 to 0.5 (or from 0,001, on a logarithmic p axis), the rates
// on a logarithmic scale: the exact curves of each font whose census is taken, or its estimated
// curves until then, the simulated points with their 95 % intervals, and a line at the chosen p.
// Each font has a colour family and a marker of its own; each outcome its shade and dashes.
void showRateCurves(QChart& chart, const std::vector<FontResult>& results, double chosenP, bool logarithmic = false,
                    ChartLook look = {});

// The sign of a font's marker, "●", "■" or "▲", for a text that stands beside its curves.
QString fontMarkerSign(std::size_t font);

// The legend's name of a font: "шрифт программы", "… — оценка" while its curves are estimated.
QString fontCurveName(const FontResult& font);

// The short names on the bar chart's axis.
QString outcomeShortName(Outcome outcome);

} // namespace tochkomer
