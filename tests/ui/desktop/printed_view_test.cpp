// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/printed_view.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsView>

#include <gtest/gtest.h>

namespace tochkomer {
namespace {

// A saved picture is at least as wide as asked and never less than twice the view's size, so
// that a chart on a wide screen is as sharp as one on a netbook; in the view's proportions, and
// the view fills it to its far corner.
TEST(PrintedView, IsAtLeastTheWidthAskedAndTwiceTheViewFilledToItsCorner)
{
    const struct {
        QSize view;
        int width;
        QSize image;
    } cases[] = {
        {{400, 300}, 1600, {1600, 1200}}, // a netbook's chart: the width asked
        {{1000, 500}, 1600, {2000, 1000}}, // a wide screen's: twice its size
        {{800, 600}, 1600, {1600, 1200}}, // both at once
    };
    for (const auto& c : cases) {
        QGraphicsScene scene;
        QGraphicsView view(&scene);
        view.setFrameShape(QFrame::NoFrame);
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.resize(c.view);
        scene.setSceneRect(0, 0, c.view.width(), c.view.height());
        scene.addRect(c.view.width() / 2, c.view.height() / 2, c.view.width(), c.view.height(), Qt::NoPen, Qt::red);

        const QImage image = printedView(view, c.width);
        ASSERT_EQ(image.size(), c.image) << "a view of " << c.view.width() << "×" << c.view.height() << " gave a picture of "
                                         << image.width() << "×" << image.height();
        EXPECT_EQ(image.pixelColor(image.width() - 2, image.height() - 2), QColor(Qt::red))
            << "the view does not reach the picture's far corner";
        EXPECT_EQ(image.pixelColor(image.width() / 2 - 4, image.height() / 2 - 4), QColor(Qt::white))
            << "the view is not drawn at the picture's scale";
    }
}

} // namespace
} // namespace tochkomer
