// SPDX-License-Identifier: GPL-3.0-or-later
// An editable dot grid as a screen reader meets it: the cell it hears as focused is the cursor's
// own, in whichever word it is. (What it is told as the cursor moves needs a reader's bus: the
// end-to-end AT-SPI test hears it.)
#include "board/dot_grid_view.h"

#include <QAccessible>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace tochkomer {
namespace {

TEST(DotGridReader, TheFocusedCellIsTheCursorsInEveryWord)
{
    DotGridView view(true);
    std::vector<DotGridView::Matrix> words;
    for (int digit = 0; digit < 3; ++digit)
        words.push_back({Glyphs[digit], {}, QString::number(digit), QStringLiteral("цифра %1").arg(digit)});
    view.setMatrices(words);
    view.show();
    view.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    view.setFocus();

    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(&view);
    ASSERT_NE(grid, nullptr);
    // Into the third word, its second row: ten steps right, one down.
    for (int i = 0; i < 2 * GlyphColumns; ++i)
        QTest::keyClick(&view, Qt::Key_Right);
    QTest::keyClick(&view, Qt::Key_Down);
    ASSERT_EQ(view.cursorMatrix(), 2);
    ASSERT_EQ(view.cursorDot(), GlyphColumns);
    const int cursorCell = 2 * GlyphDots + GlyphColumns;

    QAccessibleInterface* focused = grid->focusChild();
    ASSERT_NE(focused, nullptr);
    EXPECT_TRUE(focused->text(QAccessible::Name).startsWith(QStringLiteral("цифра 2, ")))
        << focused->text(QAccessible::Name).toStdString();
    ASSERT_NE(grid->tableInterface(), nullptr);
    EXPECT_EQ(focused, grid->tableInterface()->cellAt(1, 2 * GlyphColumns)) << "not the cell of row 2, column 1 of the third word";
    std::vector<int> heardFocused;
    for (int cell = 0; cell < grid->childCount(); ++cell)
        if (grid->child(cell)->state().focused)
            heardFocused.push_back(cell);
    EXPECT_EQ(heardFocused, std::vector<int>{cursorCell}) << "the cells that say they have the focus";

    // A reader stepping past either end meets no cell, and can still act on the grid (focus it).
    EXPECT_EQ(grid->child(-1), nullptr);
    EXPECT_EQ(grid->child(grid->childCount()), nullptr);
    ASSERT_NE(grid->actionInterface(), nullptr) << "the grid offers a reader no actions";
    EXPECT_TRUE(grid->actionInterface()->actionNames().contains(QAccessibleActionInterface::setFocusAction()));
}

} // namespace
} // namespace tochkomer
