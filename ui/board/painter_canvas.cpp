// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/painter_canvas.h"

#include "board/disc_images.h"
#include "desktop/system_colors.h"

#include <QPainter>
#include <QPaintDevice>
#include <QRectF>

#include <cmath>

namespace tochkomer {

PainterCanvas::PainterCanvas(QPainter& painter, DiscImages* discs)
    : painter_(painter),
      discs_(discs),
      pen_(Qt::black, 1, Qt::SolidLine),
      brush_(Qt::white, Qt::SolidPattern),
      devicePixelRatio_(painter.device()->devicePixelRatio()),
      devicePixel_(1.0 / devicePixelRatio_)
{
    pen_.setCosmetic(true);
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setPen(pen_);
    painter_.setBrush(brush_);
}

void PainterCanvas::setBrushColor(TColor color)
{
    const QColor qcolor = toQColor(color);
    if (brush_.color() == qcolor)
        return;
    brush_.setColor(qcolor);
    coloursApplied_ = false;
    disc_ = nullptr;
}

void PainterCanvas::setPenColor(TColor color)
{
    const QColor qcolor = toQColor(color);
    if (pen_.color() == qcolor)
        return;
    pen_.setColor(qcolor);
    coloursApplied_ = false;
    disc_ = nullptr;
}

void PainterCanvas::applyColours()
{
    if (coloursApplied_)
        return;
    painter_.setPen(pen_);
    painter_.setBrush(brush_);
    coloursApplied_ = true;
}

QRectF PainterCanvas::shapeRect(int x1, int y1, int x2, int y2) const
{
    // The 1-pixel pen covers the right and bottom edges of the rectangle it outlines, so the
    // shape's rectangle is one (device) pixel short of the box: on a screen scaled by 2 a
    // 7-pixel box becomes a 14-pixel disc, as it should.
    return QRectF(x1, y1, x2 - x1 - devicePixel_, y2 - y1 - devicePixel_);
}

void PainterCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    applyColours();
    painter_.drawRect(shapeRect(x1, y1, x2, y2));
}

void PainterCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    const int side = x2 - x1;
    // At a fractional scale a box's corner falls between device pixels, where the raster
    // differs from place to place; a copy is the drawn disc only at whole scales.
    const bool wholeScale = devicePixelRatio_ == std::floor(devicePixelRatio_);
    if (discs_ && wholeScale && side == y2 - y1 && side > 0 && side <= DiscImages::MaxSide) {
        if (!disc_ || discSide_ != side) {
            disc_ = &discs_->disc(side, shapeRect(0, 0, side, side), pen_.color(), brush_.color(), devicePixelRatio_);
            discSide_ = side;
        }
        painter_.drawImage(QPointF(x1, y1), *disc_);
        return;
    }
    applyColours();
    painter_.drawEllipse(shapeRect(x1, y1, x2, y2));
}

} // namespace tochkomer
