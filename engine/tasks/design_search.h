// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/code/code_analysis.h"

#include <optional>
#include <vector>

namespace tochkomer {

// The fewest dots of `designDigit`'s word to flip so that the code made of `digits`' words
// has at least distance `target`, found exhaustively: no set of fewer flips does it. The flips
// come back as a mask (1 = flip); nothing where no flips of that word can reach the target,
// because a pair without the designed word is closer, or no word is far enough from the rest.
std::optional<Glyph> fewestDesignFlips(const Font& font, const std::vector<int>& digits, int designDigit,
                                       int target);

} // namespace tochkomer
