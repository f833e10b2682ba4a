// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "board/canvas.h"
#include "engine/walk/comparison_state.h"

namespace tochkomer {

// Draws the board in client-area pixels: a white panel holding the row of ten digits, and
// under it the pair's two digits (the dot stepped to last marked) and their difference matrix.
// W is the main window's outer width; only the panel's right edge follows it.
// It reads the record, changes nothing, and covers the previous board completely.
void PaintBoard(Canvas& canvas, const ComparisonState& state, int W);

} // namespace tochkomer
