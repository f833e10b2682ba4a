// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/printed_view.h"

#include <QGraphicsView>
#include <QPainter>

#include <algorithm>

namespace tochkomer {

QImage printedView(QGraphicsView& view, int width)
{
    const QSize logical = view.size().expandedTo(QSize(1, 1));
    const qreal scale = std::max<qreal>(2, qreal(width) / logical.width());
    QImage image((QSizeF(logical) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    // The painter's scale, not the image's pixel ratio, enlarges the drawing, so that the view
    // fills the image instead of its corner; drawn as a widget, which a view never shown is laid
    // out for first (a tab not opened yet, one made for a file). The view paints with its own
    // render hints, whatever the painter's.
    QPainter painter(&image);
    painter.scale(scale, scale);
    view.QWidget::render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

} // namespace tochkomer
