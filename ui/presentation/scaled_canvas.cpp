// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/scaled_canvas.h"

#include "desktop/system_colors.h"

#include <QPainter>

#include <algorithm>

namespace tochkomer {

ScaledCanvas::ScaledCanvas(QPainter& painter, QRectF source, QRectF target)
    : painter_(painter),
      source_(source),
      target_(target),
      scale_(std::min(target.width() / source.width(), target.height() / source.height())),
      pen_(Qt::black, std::max(1.0, scale_ / 3))
{
    painter_.setRenderHint(QPainter::Antialiasing, true);
    painter_.setClipRect(target_);
    painter_.setPen(pen_);
}

void ScaledCanvas::setBrushColor(TColor color)
{
    painter_.setBrush(toQColor(color));
}

void ScaledCanvas::setPenColor(TColor color)
{
    // The board's medium grey rim is too pale for a projector: a darker grey of it.
    pen_.setColor(toQColor(color).darker(170));
    painter_.setPen(pen_);
}

QRectF ScaledCanvas::map(int x1, int y1, int x2, int y2) const
{
    const QPointF origin = target_.topLeft() - source_.topLeft() * scale_;
    return QRectF(origin + QPointF(x1, y1) * scale_, origin + QPointF(x2, y2) * scale_);
}

void ScaledCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    painter_.drawRect(map(x1, y1, x2, y2));
}

void ScaledCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    // The rim is drawn inside the box, as the board's 1-pixel rim is.
    const qreal inset = pen_.widthF() / 2;
    painter_.drawEllipse(map(x1, y1, x2, y2).adjusted(inset, inset, -inset, -inset));
}

} // namespace tochkomer
