// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "code_analysis.h"

#include <QString>

namespace tochkomer {

// What the code lab says, in Russian, about a code and about a received word.
QString codeSummary(const CodeAnalysis& code);
QString pairCaption(const CodeAnalysis& code, DigitPair pair);
QString receivedVerdict(const ReceivedAnalysis& received, int sentDigit);
QString receivedDistances(const ReceivedAnalysis& received);

} // namespace tochkomer
