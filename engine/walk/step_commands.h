// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/walk/comparison_state.h"
#include "engine/walk/engine_output.h"

namespace tochkomer {

// ">": compares the next dot of the current pair; the status line trails the board by one dot.
void StepDot(ComparisonState& state, EngineOutput& output);

// ">>": compares the current pair whole, or, when it is already shown, moves to the next pair.
void StepPair(ComparisonState& state, EngineOutput& output);

// ">>>": compares the first digit with every later digit and moves to the next first digit.
void StepRow(ComparisonState& state, EngineOutput& output);

} // namespace tochkomer
