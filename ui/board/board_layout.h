// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/walk/glyphs.h"

namespace tochkomer::board {

// Where the board lies in the main window's client area, in pixels.
inline constexpr int PanelLeft = 33;
inline constexpr int PanelTop = 77;
inline constexpr int PanelBottom = 255; // exclusive
inline constexpr int PanelRightMargin = 33; // from the window's outer width

inline constexpr int DotSize = 7;
inline constexpr int DotPitch = 10;
inline constexpr int DigitPitch = 57;
inline constexpr int RowLeft = 40;
inline constexpr int RowTop = 82;
inline constexpr int MatrixTop = 159;
inline constexpr int FirstMatrixLeft = 40;
inline constexpr int SecondMatrixLeft = 97;
inline constexpr int DiffMatrixLeft = 154;

} // namespace tochkomer::board
