// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/walk/comparison_state.h"

#include <QString>

namespace tochkomer {

// The board in words, for a screen reader: the current pair, how far its comparison has
// gone, and the differing dots found so far (named by row and column, "3.2", as the texts name dots everywhere).
QString boardDescription(const ComparisonState& state);

} // namespace tochkomer
