// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPointF>
#include <QRectF>

#include <algorithm>
#include <cmath>

namespace tochkomer::testing {

// A page as poppler rendered it, and how many of its pixels make a point of the PDF.
struct PageImage {
    QImage image;
    double pixelsPerPoint;
};

// Whether the page is dark at a point given in points, or a pixel away along `across`, as
// under a thin line crossing that way.
inline bool darkAt(const PageImage& page, QPointF point, QPoint across)
{
    const QPoint pixel = (point * page.pixelsPerPoint).toPoint();
    for (const QPoint at : {pixel - across, pixel, pixel + across})
        if (page.image.valid(at) && qGray(page.image.pixel(at)) < 128)
            return true;
    return false;
}

// Whether the whole 3×3 around a point is dark, as inside a solid disc.
inline bool solidAt(const PageImage& page, QPointF point)
{
    const double scale = page.pixelsPerPoint;
    const int x = int(std::lround(point.x() * scale)), y = int(std::lround(point.y() * scale));
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (!page.image.valid(x + dx, y + dy) || qGray(page.image.pixel(x + dx, y + dy)) > 110)
                return false;
    return true;
}

// The darkest shade within a box given in points: black text has its strokes at nearly 0.
inline int darkestIn(const PageImage& page, const QRectF& box)
{
    const QRect pixels = QRectF(box.topLeft() * page.pixelsPerPoint, box.bottomRight() * page.pixelsPerPoint).toAlignedRect() & page.image.rect();
    int darkest = 255;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            darkest = std::min(darkest, qGray(page.image.pixel(x, y)));
    return darkest;
}

// Whether a row of pixels between two heights, in points, is ruled across most of the width.
inline bool ruledBetween(const PageImage& page, double top, double bottom, const QRectF& across)
{
    const double scale = page.pixelsPerPoint;
    const int left = int(across.left() * scale), right = int(across.right() * scale);
    for (int y = int(top * scale) + 1; y < int(bottom * scale); ++y) {
        int ruled = 0;
        for (int x = left; x < right; ++x)
            ruled += page.image.valid(x, y) && qGray(page.image.pixel(x, y)) < 240;
        if (ruled > 0.8 * (right - left))
            return true;
    }
    return false;
}

// Whether an unlit dot shows its ring: a grey line at its edge, to its right, around white.
inline bool ringAt(const PageImage& page, QPointF centre, double radius)
{
    const double scale = page.pixelsPerPoint;
    const int y = int(std::lround(centre.y() * scale)), edge = int(std::lround((centre.x() + radius) * scale));
    int darkest = 255;
    for (int x = edge - 4; x <= edge + 3; ++x)
        if (page.image.valid(x, y))
            darkest = std::min(darkest, qGray(page.image.pixel(x, y)));
    return darkest < 215;
}

} // namespace tochkomer::testing
