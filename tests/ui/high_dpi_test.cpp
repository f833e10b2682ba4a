// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/windows_fixture.h"

#include "board/colors.h"
#include "support/raster.h"

namespace tochkomer {
namespace {

using HighDpi = testing::WindowsTest;

using testing::extentOf;

// Runs with QT_SCALE_FACTOR=2: the layout stays in logical pixels, the board doubles on screen.
TEST_F(HighDpi, DiscsDoubleInDevicePixelsAndTheLayoutStays)
{
    ASSERT_EQ(Form1.devicePixelRatio(), 2.0);
    EXPECT_EQ(Form1.frameGeometry().size(), QSize(646, 364));
    EXPECT_EQ(button("Button1").geometry(), QRect(56, 24, 25, 25));
    EXPECT_EQ(label().pos(), QPoint(104, 280));

    const QImage board = Form1.centralWidget()->grab().toImage();
    ASSERT_EQ(board.devicePixelRatio(), 2.0);
    const QRgb grey = 0xff000000u | clMedGray;
    struct Disc {
        int x, y;
        TColor fill;
    };
    // Dot 2 of the 0 in the row, dot 1 of the first digit, the last dot of the difference matrix.
    for (const Disc& d : {Disc{50, 82, clPurple}, Disc{40, 159, clWhite}, Disc{194, 219, clWhite}}) {
        SCOPED_TRACE(std::to_string(d.x) + "," + std::to_string(d.y));
        const QRect device(2 * d.x, 2 * d.y, 14, 14);
        EXPECT_EQ(extentOf(board, device.adjusted(-3, -3, 3, 3), grey), device);
        EXPECT_EQ(board.pixel(device.center()), 0xff000000u | d.fill);
    }
    EXPECT_EQ(board.pixel(2 * 33, 2 * 100), grey) << "the panel's left edge";
}

} // namespace
} // namespace tochkomer
