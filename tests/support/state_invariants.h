// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/walk/comparison_state.h"

#include <string>

namespace tochkomer::testing {

// Empty when the record is one the commands can leave between two steps; else what is wrong.
inline std::string invariantViolation(const ComparisonState& s)
{
    if (s.FirstDigit < 0 || s.FirstDigit > 8)
        return "FirstDigit " + std::to_string(s.FirstDigit);
    // The second digit must lie above the first, so a pair has one order only: 3 with 7 passes, 7
    // with 3 and 3 with 3 do not.
    if (s.SecondDigit <= s.FirstDigit || s.SecondDigit > 9)
        return "SecondDigit " + std::to_string(s.SecondDigit);
    // The upper bound is inclusive: a record may rest at 36 between commands, though distances
    // stop at 35.
    if (s.StepPos < 0 || s.StepPos > 36)
        return "StepPos " + std::to_string(s.StepPos);
    if (s.PairDistance < 0 || s.PairDistance > 35)
        return "PairDistance " + std::to_string(s.PairDistance);
    if (s.MinDistance != UndefinedDistance && (s.MinDistance < 0 || s.MinDistance > 35))
        return "MinDistance " + std::to_string(s.MinDistance);
    for (int r = 0; r < GlyphRows; ++r) {
        for (int c = 0; c < GlyphColumns; ++c) {
            const auto entry = s.DiffMatrix.at(r, c);
            if (entry > 1)
                return "DiffMatrix entry is not 0 or 1";
            // The check runs one way: a differing dot may still be unmarked, as in a half-compared
            // pair. The digits were range-checked above, before this call uses them.
            if (entry == 1 && !digitsDifferAt(s.FirstDigit, s.SecondDigit, r, c))
                return "DiffMatrix marks a dot where the digits agree";
        }
    }
    return {};
}

} // namespace tochkomer::testing
