// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/board_painting.h"

#include "board/board_layout.h"

namespace tochkomer {

using namespace board;

namespace {

// Paints the whole board through the Canvas interface, placing each dot by row and column from its
// grid's top left corner. PaintBoard lays down the panel first, because the digits and the
// difference matrix are drawn over it. Every dot goes through paintDot, which changes only the
// brush, so the pen colour set at the start of PaintBoard holds for all the rims.
void paintDot(Canvas& canvas, int left, int top, int row, int column, TColor fill)
{
    // With left 40, column 2 starts at x 60 and fills 60 to 66, leaving three free pixels before
    // column 3 at 70.
    const int x = left + DotPitch * column;
    const int y = top + DotPitch * row;
    canvas.setBrushColor(fill);
    canvas.Ellipse(x, y, x + DotSize, y + DotSize);
}

void paintPairDigit(Canvas& canvas, const ComparisonState& state, int digit, int left)
{
    for (int row = 0; row < GlyphRows; ++row) {
        for (int column = 0; column < GlyphColumns; ++column) {
            const bool lit = dotOf(digit, row, column) != 0;
            const bool current = dotIndex(row, column) == state.StepPos;
            // At StepPos 8 the dot in row 1, column 2 (from 0) is marked in both digits, red where
            // lit and blue where dark, so a difference shows one of each.
            const TColor fill = current ? (lit ? clRed : clBlue) : (lit ? clPurple : clWhite);
            paintDot(canvas, left, MatrixTop, row, column, fill);
        }
    }
}

} // namespace

void PaintBoard(Canvas& canvas, const ComparisonState& state, int W)
{
    canvas.setBrushColor(clWhite);
    canvas.setPenColor(clMedGray); // the rim of every dot as well
    canvas.Rectangle(PanelLeft, PanelTop, W - PanelRightMargin, PanelBottom);

    for (int digit = 0; digit < DigitCount; ++digit)
        for (int row = 0; row < GlyphRows; ++row)
            for (int column = 0; column < GlyphColumns; ++column)
                paintDot(canvas, RowLeft + DigitPitch * digit, RowTop, row, column,
                         dotOf(digit, row, column) ? clPurple : clWhite);

    // StepPos 0 and 36 match no dot, so only a dot actually stepped to is marked.
    paintPairDigit(canvas, state, state.FirstDigit, FirstMatrixLeft);
    paintPairDigit(canvas, state, state.SecondDigit, SecondMatrixLeft);

    for (int row = 0; row < GlyphRows; ++row)
        for (int column = 0; column < GlyphColumns; ++column)
            paintDot(canvas, DiffMatrixLeft, MatrixTop, row, column,
                     state.DiffMatrix.at(row, column) ? clPurple : clWhite);
}

} // namespace tochkomer
