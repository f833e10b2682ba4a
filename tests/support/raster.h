// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

#include <cstdlib>

namespace tochkomer::testing {

// The smallest rectangle holding every pixel of the given colour within the area.
inline QRect extentOf(const QImage& image, QRect area, QRgb color)
{
    QRect extent;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) == color)
                extent |= QRect(x, y, 1, 1);
    return extent;
}

// Whether any pixel within the area is near the colour, as smoothed text's darkest pixels are.
inline bool hasPixelNear(const QImage& image, QRect area, QColor color, int tolerance = 60)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (std::abs(pixel.red() - color.red()) + std::abs(pixel.green() - color.green()) +
                    std::abs(pixel.blue() - color.blue()) <=
                tolerance)
                return true;
        }
    return false;
}

// How many pixels of two images of one size differ; colour spaces and formats aside.
inline int differingPixels(const QImage& a, const QImage& b)
{
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differing += a.pixel(x, y) != b.pixel(x, y);
    return differing;
}

// The mean difference of two images per colour channel, 0 to 255, the larger scaled smoothly
// to the other's size first: small where one is the other drawn at another size.
inline double meanDifference(const QImage& large, const QImage& small)
{
    const QImage a = large.scaled(small.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
    const QImage b = small.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * b.width() * b.height());
}

// How many distinct colours the image holds, up to `enough`: one for a blank picture.
inline int colourCount(const QImage& image, int enough = 64)
{
    QList<QRgb> seen;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!seen.contains(image.pixel(x, y))) {
                seen.append(image.pixel(x, y));
                if (seen.size() >= enough)
                    return enough;
            }
    return int(seen.size());
}

} // namespace tochkomer::testing
