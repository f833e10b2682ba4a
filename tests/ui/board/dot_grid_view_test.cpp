// SPDX-License-Identifier: GPL-3.0-or-later
// An editable dot grid at the keyboard: the cursor's frame is drawn around the cursor's dot, and
// the grid is painted again each time the cursor moves or goes back to the start; in a window,
// it grows with the window.
#include "board/dot_grid_view.h"

#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace tochkomer {
namespace {

class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Pixels of `colour` in `area` of the grid as it paints itself now.
int pixelsOf(DotGridView& view, QRect area, QColor colour)
{
    const QImage image = view.grab().toImage();
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.rect().contains(x, y) && QColor(image.pixel(x, y)) == colour)
                ++count;
    return count;
}

TEST(DotGridView, TheCursorIsFramedAtItsDotAndRepaintedAsItMoves)
{
    DotGridView view(true);
    std::vector<DotGridView::Matrix> words;
    for (int digit = 0; digit < 3; ++digit)
        words.push_back({Glyphs[digit], {}, QString::number(digit), QStringLiteral("цифра %1").arg(digit)});
    view.setMatrices(words);
    view.resize(view.sizeHint());
    view.show();
    view.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    view.setFocus();
    PaintCounter counter;
    view.installEventFilter(&counter);

    // Into the second word, its third row and column: seven steps right, two down.
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right,
                              Qt::Key_Right, Qt::Key_Down, Qt::Key_Down}) {
        const int before = counter.paints;
        QTest::keyClick(&view, key);
        EXPECT_TRUE(QTest::qWaitFor([&] { return counter.paints > before; }))
            << "the cursor moved, the old picture left on the screen";
    }
    ASSERT_EQ(view.cursorMatrix(), 1);
    ASSERT_EQ(view.cursorDot(), 2 * GlyphColumns + 2);

    const QColor frame = view.palette().color(QPalette::Highlight);
    const int pitch = view.dotCentre(1, 1).x() - view.dotCentre(1, 0).x();
    const auto around = [&](int matrix, int dot) {
        const QPoint centre = view.dotCentre(matrix, dot);
        return QRect(centre - QPoint(pitch / 2, pitch / 2), QSize(pitch, pitch));
    };
    EXPECT_GT(pixelsOf(view, around(1, 2 * GlyphColumns + 2), frame), 0) << "no cursor frame around the cursor's dot";
    EXPECT_EQ(pixelsOf(view, around(0, 0), frame), 0) << "a cursor frame where the cursor is not";

    const int before = counter.paints;
    view.resetCursor();
    EXPECT_TRUE(QTest::qWaitFor([&] { return counter.paints > before; }))
        << "the cursor went back, the old picture left on the screen";
    EXPECT_GT(pixelsOf(view, around(0, 0), frame), 0) << "no cursor frame at the first dot after going back";
}

// In a window with other parts, the grid takes the room the window is given, and its dots grow
// with it.
TEST(DotGridView, TheGridTakesTheWindowsRoomAndItsDotsGrow)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* view = new DotGridView(true);
    view->setMatrices({{Glyphs[0], {}, QStringLiteral("0"), QStringLiteral("цифра 0")},
                       {Glyphs[1], {}, QStringLiteral("1"), QStringLiteral("цифра 1")}});
    layout->addWidget(view);
    layout->addWidget(new QLabel(QStringLiteral("Подпись")));
    window.resize(window.sizeHint());
    window.show();
    const int smallPitch = view->dotCentre(0, 1).x() - view->dotCentre(0, 0).x();
    window.resize(1000, 800);
    QCoreApplication::processEvents();
    EXPECT_GT(view->height(), 800 * 8 / 10) << "the grid left the window's room to the label: " << view->height();
    EXPECT_GT(view->dotCentre(0, 1).x() - view->dotCentre(0, 0).x(), smallPitch) << "the dots kept their size";
}

} // namespace
} // namespace tochkomer
