// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/disc_images.h"

#include <QPainter>
#include <QPen>
#include <QtMath>

namespace tochkomer {

namespace {
// A board uses four fills with one rim; anything past this is a caller gone astray.
constexpr std::size_t MaxEntries = 32;
} // namespace

// Draws a disc only when no entry matches on all five values. The returned reference survives
// later additions, but a miss on a full cache clears every entry, so use it before asking for
// another disc.
const QImage& DiscImages::disc(int boxSide, QRectF shape, QColor pen, QColor brush, qreal devicePixelRatio)
{
    for (const Entry& e : entries_) {
        if (e.boxSide == boxSide && e.shape == shape && e.pen == pen.rgba() && e.brush == brush.rgba() &&
            e.devicePixelRatio == devicePixelRatio)
            return e.image;
    }
    if (entries_.size() == MaxEntries)
        entries_.clear();

    // Rounded up so that the box is not cut: 7 logical pixels at ratio 1.5 make 10.5, hence 11
    // device pixels.
    const int deviceSide = qCeil(boxSide * devicePixelRatio);
    QImage image(deviceSide, deviceSide, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QPen outline(pen, 1, Qt::SolidLine);
    outline.setCosmetic(true);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(outline);
    painter.setBrush(QBrush(brush, Qt::SolidPattern));
    painter.drawEllipse(shape);
    // The painter has to release the image before it is moved into the cache.
    painter.end();
    entries_.push_back({boxSide, shape, pen.rgba(), brush.rgba(), devicePixelRatio, std::move(image)});
    return entries_.back().image;
}

} // namespace tochkomer
