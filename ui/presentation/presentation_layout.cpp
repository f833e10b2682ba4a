// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/presentation_layout.h"

#include "board/board_layout.h"

#include <algorithm>

namespace tochkomer {

using namespace board;

namespace {

// A dot's width of white around the dots, as the board's panel leaves.
constexpr int Border = DotPitch - DotSize + 1;
// From the left edge of the first dot to the right edge of the last, so there is one pitch fewer
// than there are columns: 3 columns of 7-pixel dots at pitch 8 would give 8 * 2 + 7 = 23.
constexpr int GridWidth = DotPitch * (GlyphColumns - 1) + DotSize;
constexpr int GridHeight = DotPitch * (GlyphRows - 1) + DotSize;

int gridLeft(PairGrid grid)
{
    switch (grid) {
    case PairGrid::First:
        return FirstMatrixLeft;
    case PairGrid::Second:
        return SecondMatrixLeft;
    case PairGrid::Differences:
        return DiffMatrixLeft;
    }
    return FirstMatrixLeft;
}

QSizeF fitted(QSizeF source, QSizeF room)
{
    return source.scaled(room, Qt::KeepAspectRatio);
}

} // namespace

QRectF rowSource()
{
    return QRectF(RowLeft - Border, RowTop - Border, DigitPitch * (DigitCount - 1) + GridWidth + 2 * Border,
                  GridHeight + 2 * Border);
}

QRectF gridSource(PairGrid grid)
{
    return QRectF(gridLeft(grid) - Border, MatrixTop - Border, GridWidth + 2 * Border, GridHeight + 2 * Border);
}

// Goes from board pixels to shown pixels: the offset from the source's corner is scaled and added
// to the corner of `shown`. `row` and `column` count from 0.
QPointF dotCentre(const QRectF& shown, PairGrid grid, int row, int column)
{
    const QRectF source = gridSource(grid);
    const qreal scale = std::min(shown.width() / source.width(), shown.height() / source.height());
    const QPointF inSource(gridLeft(grid) + DotPitch * column + DotSize / 2.0,
                           MatrixTop + DotPitch * row + DotSize / 2.0);
    return shown.topLeft() + (inSource - source.topLeft()) * scale;
}

// Works from the top down, since each part starts where the one above ended; the row must be
// fitted before the grids' top is known.
PresentationLayout presentationLayout(QSizeF size)
{
    PresentationLayout layout;
    const qreal margin = std::max(8.0, size.height() / 60);
    const qreal width = size.width() - 2 * margin;

    // The row of digits is only there to find the pair in: a seventh of the height.
    const QSizeF rowSize = fitted(rowSource().size(), QSizeF(width, size.height() / 7));
    layout.row = QRectF(QPointF((size.width() - rowSize.width()) / 2, margin), rowSize);

    layout.captionPixels = std::max(16, int(size.height() / 7));
    const qreal captionHeight = layout.captionPixels * 1.25;
    const qreal gridsTop = layout.row.bottom() + margin + captionHeight;
    // Three grids and two gaps, each gap wide enough to keep the captions apart.
    constexpr qreal Gap = 0.4;
    // A gap is 0.4 of a grid's width, so three grids and two gaps take 3.8 widths: 998.4 usable
    // pixels allow grids up to 262.7 wide. The height left may make them smaller. One size serves
    // all three, as their sources differ only in position.
    const QSizeF gridSize = fitted(gridSource(PairGrid::First).size(),
                                   QSizeF(width / (3 + 2 * Gap), size.height() - gridsTop - margin));
    const qreal gap = gridSize.width() * Gap;
    // When height is the limit, the spare width is split equally between both sides.
    qreal left = (size.width() - 3 * gridSize.width() - 2 * gap) / 2;
    for (int grid = 0; grid < PairGridCount; ++grid) {
        layout.grids[grid] = QRectF(QPointF(left, gridsTop), gridSize);
        // Each band reaches half a gap past its grid on either side, so neighbouring bands meet
        // without overlapping.
        layout.captions[grid] =
            QRectF(left - gap / 2, gridsTop - captionHeight, gridSize.width() + gap, captionHeight);
        left += gridSize.width() + gap;
    }
    return layout;
}

} // namespace tochkomer
