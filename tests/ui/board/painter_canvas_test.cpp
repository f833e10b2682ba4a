// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/board_painting.h"
#include "board/disc_images.h"
#include "board/painter_canvas.h"

#include "support/raster.h"

#include <QColor>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace tochkomer {
namespace {

constexpr QRgb Background = 0xff102030;

QRgb opaque(TColor c) { return 0xff000000u | c; }

QImage blankImage(int width = 646, int height = 320)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Background);
    return image;
}

template <typename Draw>
QImage draw(Draw drawing, QImage image = blankImage())
{
    QPainter painter(&image);
    PainterCanvas canvas(painter);
    drawing(canvas);
    painter.end();
    return image;
}

using testing::extentOf;

TEST(PainterCanvas, EllipseOnASevenBoxIsASevenPixelDiscWithAOnePixelRim)
{
    const QImage image = draw([](Canvas& c) {
        c.setPenColor(clMedGray);
        c.setBrushColor(clPurple);
        c.Ellipse(10, 20, 17, 27);
    });
    EXPECT_EQ(extentOf(image, QRect(0, 10, 30, 30), opaque(clMedGray)), QRect(10, 20, 7, 7));
    EXPECT_EQ(image.pixel(13, 23), opaque(clPurple));
    // The rim: the middle of each side is grey, the pixel within it purple.
    for (QPoint rim : {QPoint(13, 20), QPoint(10, 23), QPoint(16, 23), QPoint(13, 26)})
        EXPECT_EQ(image.pixel(rim), opaque(clMedGray)) << rim.x() << "," << rim.y();
    for (QPoint inner : {QPoint(13, 21), QPoint(11, 23), QPoint(15, 23), QPoint(13, 25)})
        EXPECT_EQ(image.pixel(inner), opaque(clPurple)) << inner.x() << "," << inner.y();
    // A disc, not a square: the box's corners stay untouched.
    for (QPoint corner : {QPoint(10, 20), QPoint(16, 20), QPoint(10, 26), QPoint(16, 26)})
        EXPECT_EQ(image.pixel(corner), Background) << corner.x() << "," << corner.y();
}

TEST(PainterCanvas, RectangleCoversItsBoxLessTheRightAndBottomEdge)
{
    const QImage image = draw([](Canvas& c) {
        c.setPenColor(clMedGray);
        c.setBrushColor(clWhite);
        c.Rectangle(5, 6, 25, 16);
    });
    EXPECT_EQ(extentOf(image, QRect(0, 0, 40, 30), opaque(clMedGray)), QRect(5, 6, 20, 10));
    EXPECT_EQ(extentOf(image, QRect(0, 0, 40, 30), opaque(clWhite)), QRect(6, 7, 18, 8));
}

TEST(PainterCanvas, BoardAtDesignWidthHasSevenPixelDiscsWithGreyRims)
{
    const int W = 646;
    const QImage image = draw([](Canvas& c) { PaintBoard(c, ComparisonState{}, W); });

    // The panel's outline.
    EXPECT_EQ(image.pixel(33, 77), opaque(clMedGray));
    EXPECT_EQ(image.pixel(W - 33 - 1, 77), opaque(clMedGray));
    EXPECT_EQ(image.pixel(W - 33, 77), Background);
    EXPECT_EQ(image.pixel(33, 254), opaque(clMedGray));
    EXPECT_EQ(image.pixel(33, 255), Background);
    EXPECT_EQ(image.pixel(32, 100), Background);

    struct Matrix {
        int left, top, digit;
    };
    std::vector<Matrix> matrices;
    for (int d = 0; d < DigitCount; ++d)
        matrices.push_back({40 + 57 * d, 82, d});
    matrices.push_back({40, 159, 0});
    matrices.push_back({97, 159, 1});
    for (const Matrix& m : matrices) {
        for (int r = 0; r < GlyphRows; ++r) {
            for (int c = 0; c < GlyphColumns; ++c) {
                const int x = m.left + 10 * c, y = m.top + 10 * r;
                SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
                EXPECT_EQ(image.pixel(x + 3, y + 3), opaque(dotOf(m.digit, r, c) ? clPurple : clWhite));
                EXPECT_EQ(extentOf(image, QRect(x - 2, y - 2, 11, 11), opaque(clMedGray)), QRect(x, y, 7, 7));
            }
        }
    }
}

TEST(PainterCanvas, CopiedDiscsArePixelForPixelTheDrawnOnes)
{
    // Few enough pairs for the cache to keep them all, so that later paints copy what earlier
    // ones made.
    const TColor colors[] = {clWhite, clMedGray, clPurple, clRed, clBlue};
    // One cache for all scales, as a board keeps its own when its window moves to a screen with
    // another scale: a disc made for one scale is never the copy at another.
    DiscImages discs;
    for (qreal scale : {1.0, 1.25, 1.5, 1.75, 2.0, 3.0}) {
        for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
            SCOPED_TRACE("scale " + std::to_string(scale) + ", format " + std::to_string(int(format)));
            const auto paint = [&](DiscImages* discs) {
                QImage image = blankImage(300, 300);
                image = image.convertToFormat(format).scaled((QSizeF(image.size()) * scale).toSize());
                image.fill(Background);
                image.setDevicePixelRatio(scale);
                QPainter painter(&image);
                PainterCanvas canvas(painter, discs);
                // Every pen with every fill, at odd and even places, in dots and a larger box.
                int place = 0;
                for (TColor pen : colors) {
                    for (TColor fill : colors) {
                        canvas.setPenColor(pen);
                        canvas.setBrushColor(fill);
                        const int x = 3 + 13 * (place % 20), y = 5 + 11 * (place / 20);
                        canvas.Ellipse(x, y, x + 7, y + 7);
                        ++place;
                    }
                    canvas.Ellipse(10 + 20 * place % 200, 200, 10 + 20 * place % 200 + 16, 216);
                }
                painter.end();
                return image;
            };
            const QImage drawn = paint(nullptr);
            const QImage copied = paint(&discs);
            ASSERT_EQ(drawn.size(), copied.size());
            EXPECT_EQ(testing::differingPixels(drawn, copied), 0) << "pixels differ between drawn and copied discs";
            EXPECT_NE(drawn.pixel((QPointF(6, 8) * scale).toPoint()), Background) << "something was drawn";
        }
    }
}

TEST(PainterCanvas, AnyWidthPaintsWithoutTrouble)
{
    // Below 66 the panel's box turns inside out; nothing may crash or assert.
    for (int W : {0, 1, 10, 33, 34, 65, 66, 67, 200, 633, 634}) {
        const QImage image = draw([W](Canvas& c) { PaintBoard(c, ComparisonState{}, W); });
        // The circles never move: dot 2 of the digit 0 in the row stays purple.
        EXPECT_EQ(image.pixel(53, 85), opaque(clPurple)) << "W " << W;
    }
}

// The board's colours (and the About window's cream) reach the screen as the old window
// library's named ones: a user sees white, purple, red, blue and its grey, not a shade beside them.
TEST(PainterCanvas, TheBoardsColoursAreTheNamedOnesOnTheScreen)
{
    const struct {
        const char* name;
        TColor color;
        int red, green, blue;
    } colours[] = {{"clWhite", clWhite, 255, 255, 255}, {"clPurple", clPurple, 128, 0, 128}, {"clRed", clRed, 255, 0, 0},
                   {"clBlue", clBlue, 0, 0, 255},       {"clMedGray", clMedGray, 160, 160, 164},
                   {"clCream", clCream, 255, 251, 240}};
    for (const auto& c : colours) {
        const QImage image = draw([&](Canvas& canvas) {
            canvas.setBrushColor(c.color);
            canvas.setPenColor(c.color);
            canvas.Rectangle(10, 10, 30, 30);
        });
        EXPECT_EQ(QColor(image.pixel(20, 20)), QColor(c.red, c.green, c.blue))
            << c.name << " is painted as " << QColor(image.pixel(20, 20)).name().toStdString();
    }
}

} // namespace
} // namespace tochkomer
