#pragma once

#include "canvas.h"

#include <QBrush>
#include <QPen>

class QPainter;
class QRectF;

namespace tochkomer {

// The canvas over a QPainter: aliased shapes with a 1-pixel cosmetic pen, so that a 7x7 box
// gives exactly a 7x7 disc.
class PainterCanvas final : public Canvas {
public:
    explicit PainterCanvas(QPainter& painter);

    void setBrushColor(TColor color) override;
    void setPenColor(TColor color) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;

private:
    QRectF shapeRect(int x1, int y1, int x2, int y2) const;

    QPainter& painter_;
    QPen pen_;
    QBrush brush_;
    const qreal devicePixel_;
};

} // namespace tochkomer
