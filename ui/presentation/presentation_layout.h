// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRectF>
#include <QSizeF>

#include <array>

namespace tochkomer {

// The three grids of the pair, in the order the board has them.
enum class PairGrid { First, Second, Differences };
inline constexpr int PairGridCount = 3;

// Where the shown board puts its parts in an area of `size` pixels: the row of ten digits
// across the top, small, and the pair's three grids under it, as large as the rest allows, each
// with a caption band above it.
struct PresentationLayout {
    QRectF row;
    std::array<QRectF, PairGridCount> grids;
    std::array<QRectF, PairGridCount> captions;
    // The captions' type, before it is narrowed to fit its band.
    int captionPixels = 0;
};

PresentationLayout presentationLayout(QSizeF size);

// The parts of the main window's board (in its own pixels) that the layout's rectangles show.
QRectF rowSource();
QRectF gridSource(PairGrid grid);

// The centre of a grid's dot in a rectangle that shows gridSource(grid).
QPointF dotCentre(const QRectF& shown, PairGrid grid, int row, int column);

} // namespace tochkomer
