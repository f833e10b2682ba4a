// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/code/code_analysis.h"

#include <QString>

namespace tochkomer {

// The distance table's legend: the highlighted cells are the pairs at the code's own d.
QString tableLegend(int d);

// What the code lab says, in Russian, about a code and about a received word. The received
// word's distances are rich text, with the nearest words in bold.
QString codeSummary(const CodeAnalysis& code);
QString pairCaption(const CodeAnalysis& code, DigitPair pair);
QString receivedVerdict(const ReceivedAnalysis& received, int sentDigit);
QString receivedDistances(const ReceivedAnalysis& received);

// "1 точка", "2 точки", "5 точек", with the verb before it agreeing: "изменена 1 точка".
QString changedDots(int n);

} // namespace tochkomer
