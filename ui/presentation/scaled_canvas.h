// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "board/canvas.h"

#include <QPen>
#include <QRectF>

class QPainter;

namespace tochkomer {

// The board's canvas seen through a window: the part `source` of the board's own pixels is
// drawn into `target`, enlarged, with smooth discs and a rim that grows with them so that an
// unlit dot stays visible from the back of a classroom.
class ScaledCanvas final : public Canvas {
public:
    ScaledCanvas(QPainter& painter, QRectF source, QRectF target);

    void setBrushColor(TColor color) override;
    void setPenColor(TColor color) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;

private:
    QRectF map(int x1, int y1, int x2, int y2) const;

    QPainter& painter_;
    const QRectF source_;
    const QRectF target_;
    const qreal scale_;
    QPen pen_;
};

} // namespace tochkomer
