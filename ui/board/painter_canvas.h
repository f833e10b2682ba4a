// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "board/canvas.h"

#include <QBrush>
#include <QPen>

class QPainter;
class QRectF;

namespace tochkomer {

class DiscImages;

// The canvas over a QPainter: aliased shapes with a 1-pixel cosmetic pen, so that a 7x7 box
// gives exactly a 7x7 disc. Given disc images, small ellipses are copied from them instead of
// being drawn afresh each time, with the same pixels.
class PainterCanvas final : public Canvas {
public:
    explicit PainterCanvas(QPainter& painter, DiscImages* discs = nullptr);

    void setBrushColor(TColor color) override;
    void setPenColor(TColor color) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;

private:
    QRectF shapeRect(int x1, int y1, int x2, int y2) const;
    // The painter takes the colours only when it draws itself: copied discs need none.
    void applyColours();

    QPainter& painter_;
    DiscImages* const discs_;
    QPen pen_;
    QBrush brush_;
    bool coloursApplied_ = true;
    const qreal devicePixelRatio_;
    const qreal devicePixel_;
    // The disc last copied, for as long as the colours and the box stay the same.
    const QImage* disc_ = nullptr;
    int discSide_ = 0;
};

} // namespace tochkomer
