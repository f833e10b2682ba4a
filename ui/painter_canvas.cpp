#include "painter_canvas.h"

#include "system_colors.h"

#include <QPainter>
#include <QPaintDevice>
#include <QRectF>

namespace tochkomer {

PainterCanvas::PainterCanvas(QPainter& painter)
    : painter_(painter),
      pen_(Qt::black, 1, Qt::SolidLine),
      brush_(Qt::white, Qt::SolidPattern),
      devicePixel_(1.0 / painter.device()->devicePixelRatio())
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
    painter_.setBrush(brush_);
}

void PainterCanvas::setPenColor(TColor color)
{
    const QColor qcolor = toQColor(color);
    if (pen_.color() == qcolor)
        return;
    pen_.setColor(qcolor);
    painter_.setPen(pen_);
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
    painter_.drawRect(shapeRect(x1, y1, x2, y2));
}

void PainterCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    painter_.drawEllipse(shapeRect(x1, y1, x2, y2));
}

} // namespace tochkomer
