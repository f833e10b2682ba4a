// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "board/colors.h"

namespace tochkomer {

// The drawing surface the board is painted on. A box (x1, y1, x2, y2) covers x1 up to but not
// including x2, and y1 up to but not including y2. Shapes are outlined with a 1-pixel solid pen
// and filled with a solid brush; only their colours change.
class Canvas {
public:
    virtual void setBrushColor(TColor color) = 0;
    virtual void setPenColor(TColor color) = 0;
    virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
    virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;

protected:
    ~Canvas() = default;
};

} // namespace tochkomer
