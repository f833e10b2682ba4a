// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QSizeF>

#include <deque>

namespace tochkomer {

// Small filled circles drawn once by Qt's own drawEllipse into transparent images, then copied
// wherever they are needed again. The board's 455 dots come in a handful of colour pairs, and
// rasterising the same 7x7 circle over and over is most of what painting a board costs. The
// shapes are aliased, so every pixel is either the circle's own or left alone: at a whole
// device pixel ratio a copy is pixel for pixel what drawing would give. (At a fractional one the
// raster depends on where the box falls between device pixels, and the canvas draws instead.)
class DiscImages {
public:
    // Only boxes up to this size are kept; larger ones are drawn each time.
    static constexpr int MaxSide = 16;

    // The circle that drawEllipse(shape) gives with a 1-pixel cosmetic pen, at the origin of a
    // box of `boxSide` x `boxSide` logical pixels.
    const QImage& disc(int boxSide, QRectF shape, QColor pen, QColor brush, qreal devicePixelRatio);

private:
    struct Entry {
        int boxSide;
        QRectF shape;
        QRgb pen;
        QRgb brush;
        qreal devicePixelRatio;
        QImage image;
    };
    std::deque<Entry> entries_; // a deque: the images stay where they are as more are added
};

} // namespace tochkomer
