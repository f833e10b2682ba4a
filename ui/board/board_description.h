// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/walk/comparison_state.h"

#include <QString>

namespace tochkomer {

// The board in words, for a screen reader: the current pair, how far its comparison has
// gone, and the differing dots found so far (numbered 1 to 35, row by row).
QString boardDescription(const ComparisonState& state);

} // namespace tochkomer
