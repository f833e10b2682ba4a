// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/message_box_answerer.h"
#include "support/popup_menu_answerer.h"
#include "support/windows_fixture.h"

#include "board/colors.h"
#include "desktop/system_colors.h"
#include "presentation/presentation_window.h"

#include <QImage>
#include <QMenu>
#include <QScreen>

#include <random>
#include <vector>

namespace tochkomer {
namespace {

using testing::MessageBoxAnswerer;
using testing::PopupMenuAnswerer;

// The colour a dot of the pair's grids must show for the main window's state.
QColor expectedColour(const ComparisonState& state, PairGrid grid, int row, int column)
{
    if (grid == PairGrid::Differences)
        return toQColor(state.DiffMatrix.at(row, column) ? clPurple : clWhite);
    const int digit = grid == PairGrid::First ? state.FirstDigit : state.SecondDigit;
    const bool lit = dotOf(digit, row, column) != 0;
    const bool current = dotIndex(row, column) == state.StepPos;
    return toQColor(current ? (lit ? clRed : clBlue) : (lit ? clPurple : clWhite));
}

class PresentationTest : public testing::WindowsTest {
protected:
    PresentationWindow& openPresentation()
    {
        pressKey(Qt::Key_F5);
        PresentationWindow* window = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* shown = qobject_cast<PresentationWindow*>(top))
                window = shown;
        EXPECT_NE(window, nullptr) << "F5 opens the walk shown to a class";
        if (window) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        }
        return *window;
    }

    // What the shown walk says and draws, against the main window's own state; `step` names
    // the moment in a failure.
    void expectMirrors(PresentationWindow& window, const std::string& step)
    {
        const ComparisonState& walk = state();
        if (button("Button1").isEnabled()) {
            EXPECT_EQ(window.countText(), QStringLiteral("Различий: %1").arg(walk.PairDistance)) << step;
            EXPECT_EQ(window.minimumText(), walk.MinDistance == UndefinedDistance
                                                ? QStringLiteral("Минимум: пока нет")
                                                : QStringLiteral("Минимум: %1").arg(walk.MinDistance))
                << step;
        } else {
            EXPECT_EQ(window.minimumText(), QStringLiteral("Расстояние кода: %1").arg(walk.MinDistance)) << step;
        }
        PresentationBoard& board = window.board();
        const QImage picture = board.grab().toImage();
        const PresentationLayout layout = board.currentLayout();
        int wrong = 0;
        for (int grid = 0; grid < PairGridCount; ++grid)
            for (int row = 0; row < GlyphRows; ++row)
                for (int column = 0; column < GlyphColumns; ++column) {
                    const QPoint centre =
                        dotCentre(layout.grids[grid], PairGrid(grid), row, column).toPoint();
                    const QColor shown = picture.pixelColor(centre);
                    const QColor wanted = expectedColour(walk, PairGrid(grid), row, column);
                    if (shown != wanted && ++wrong <= 3)
                        ADD_FAILURE() << step << ": grid " << grid << ", row " << row + 1 << ", column "
                                      << column + 1 << " shows " << shown.name().toStdString() << ", the walk "
                                      << wanted.name().toStdString();
                }
    }
};

TEST_F(PresentationTest, OpensFullScreenFromTheShortcutAndTheBoardsMenu)
{
    PresentationWindow& window = openPresentation();
    EXPECT_TRUE(window.isFullScreen());
    EXPECT_EQ(window.geometry(), window.screen()->geometry()) << "the window fills its screen";

    // It goes down and comes back with the main window, and closing it hands the activation back.
    Form1.showMinimized();
    QCoreApplication::processEvents();
    EXPECT_FALSE(window.isVisible()) << "hidden with the main window";
    Form1.showNormal();
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.isVisible()) << "back with the main window";
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.close();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&Form1)) << "the main window is active again";
    bool offered = false;
    PopupMenuAnswerer menu([&](QMenu& shown) {
        for (QAction* item : shown.actions())
            if (item->text() == QStringLiteral("Показ для класса…")) {
                offered = true;
                EXPECT_EQ(item->shortcut(), QKeySequence(Qt::Key_F5));
                shown.setActiveAction(item);
            }
        QTest::keyClick(&shown, Qt::Key_Return);
    });
    pressKey(Qt::Key_Menu);
    EXPECT_TRUE(offered) << "the board's menu offers the walk shown to a class";
    EXPECT_TRUE(window.isVisible()) << "the menu's item opens it again";
}

// A whole walk stepped from the window shown to the class, by every key it has, in a mix that
// finishes the walk; after every step it shows what the main window shows.
TEST_F(PresentationTest, MirrorsAWholeWalkSteppedFromItsOwnKeys)
{
    PresentationWindow& window = openPresentation();
    expectMirrors(window, "at the start");
    const std::vector<Qt::Key> keys = {Qt::Key_Right, Qt::Key_Space, Qt::Key_1, Qt::Key_2, Qt::Key_3};
    std::mt19937 random(39);
    std::discrete_distribution<int> choice({30, 30, 30, 8, 2});
    MessageBoxAnswerer answerer;
    int steps = 0;
    const ComparisonState before = state();
    while (button("Button1").isEnabled() && steps < 5000) {
        const Qt::Key key = keys[choice(random)];
        QTest::keyClick(&window, key);
        ++steps;
        expectMirrors(window, "step " + std::to_string(steps) + " (key " + std::to_string(int(key)) + ")");
        if (::testing::Test::HasFailure())
            return;
    }
    EXPECT_NE(state().FirstDigit, before.FirstDigit);
    EXPECT_FALSE(button("Button1").isEnabled()) << "the keys walk to the end, " << steps << " steps";
    EXPECT_EQ(answerer.seen.size(), 1u) << "the main window's own final message, once";
    EXPECT_EQ(state().MinDistance, 2);
    EXPECT_EQ(window.countText(), QStringLiteral("Все пары сравнены"));
}

// The same from the main window's buttons: the shown walk follows every press.
TEST_F(PresentationTest, MirrorsAWholeWalkSteppedFromTheMainWindow)
{
    PresentationWindow& window = openPresentation();
    const std::vector<const char*> buttons = {"Button1", "Button2", "Button3"};
    std::mt19937 random(8);
    std::discrete_distribution<int> choice({80, 16, 4});
    MessageBoxAnswerer answerer;
    int steps = 0;
    while (button("Button1").isEnabled() && steps < 5000) {
        button(buttons[choice(random)]).click();
        ++steps;
        expectMirrors(window, "click " + std::to_string(steps));
        if (::testing::Test::HasFailure())
            return;
    }
    EXPECT_FALSE(button("Button1").isEnabled());
}

TEST_F(PresentationTest, RestartsTheMainWindowsWalkAsItOpened)
{
    PresentationWindow& window = openPresentation();
    const QString opening = label().text();
    MessageBoxAnswerer answerer;
    for (int row = 0; row < 9; ++row)
        QTest::keyClick(&window, Qt::Key_3);
    ASSERT_FALSE(button("Button3").isEnabled()) << "nine >>> finish the walk";
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window)) << "the final message hands the activation back";

    QTest::keyClick(&window, Qt::Key_Home);
    const ComparisonState& walk = state();
    EXPECT_EQ(walk.FirstDigit, 0);
    EXPECT_EQ(walk.SecondDigit, 1);
    EXPECT_EQ(walk.StepPos, 0);
    EXPECT_EQ(walk.MinDistance, UndefinedDistance);
    EXPECT_FALSE(walk.PairShown);
    for (const char* step : {"Button1", "Button2", "Button3"})
        EXPECT_TRUE(button(step).isEnabled()) << step << " is offered again";
    EXPECT_EQ(label().text(), opening) << "the status line as the window opened";
    expectMirrors(window, "after the restart");

    // The restarted walk is walked as the first one: ">>" compares 0 and 1 whole.
    QTest::keyClick(&window, Qt::Key_2);
    EXPECT_EQ(walk.MinDistance, 20);
    expectMirrors(window, "the first pair after the restart");
    Form1.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form1));
    EXPECT_EQ(QApplication::focusWidget(), &button("Button1")) << "Space steps the restarted walk at once";
}

// «&Начать заново» is on the Y key, «&Закрыть» on the P key: Alt with the Latin key, as the
// keyboard sends it with the Latin group active, presses them.
TEST_F(PresentationTest, ItsMnemonicsWorkInTheLatinLayout)
{
    PresentationWindow& window = openPresentation();
    QTest::keyClick(&window, Qt::Key_2);
    ASSERT_EQ(state().StepPos, PairComparedWhole);
    // A button's mnemonic clicks it as a mouse would, pressed for a moment.
    QTest::sendKeyEvent(QTest::Click, &window, Qt::Key_Y, QStringLiteral("y"), Qt::AltModifier);
    for (int wait = 0; wait < 50 && state().StepPos != 0; ++wait)
        QTest::qWait(20);
    EXPECT_EQ(state().StepPos, 0) << "Alt+Y restarts as Alt+Н does";
    EXPECT_EQ(state().MinDistance, UndefinedDistance);
    QTest::sendKeyEvent(QTest::Click, &window, Qt::Key_P, QStringLiteral("p"), Qt::AltModifier);
    for (int wait = 0; wait < 50 && window.isVisible(); ++wait)
        QTest::qWait(20);
    EXPECT_FALSE(window.isVisible()) << "Alt+P closes as Alt+З does";
}

// From the back of a classroom: the figures at least 75 pixels high on a 1024x768 projector,
// and on every screen the grids inside the window and their captions apart.
TEST(PresentationLayoutTest, ReadableFromTheBackRowAndWholeOnEveryScreen)
{
    EXPECT_GE(PresentationWindow::figurePixels(768), 75);
    for (const QSize screen : {QSize(1024, 600), QSize(1024, 768), QSize(1920, 1080), QSize(1280, 1024)}) {
        const QSizeF area(screen.width(), screen.height() * 0.7);
        const PresentationLayout layout = presentationLayout(area);
        const QRectF whole(QPointF(0, 0), area);
        EXPECT_TRUE(whole.contains(layout.row)) << screen.width() << "x" << screen.height();
        for (int grid = 0; grid < PairGridCount; ++grid) {
            EXPECT_TRUE(whole.contains(layout.grids[grid])) << screen.width() << "x" << screen.height();
            EXPECT_GE(layout.grids[grid].top(), layout.captions[grid].bottom());
            EXPECT_GE(layout.captions[grid].top(), layout.row.bottom());
            if (grid > 0)
                EXPECT_LE(layout.captions[grid - 1].right(), layout.captions[grid].left());
        }
        EXPECT_GE(layout.grids[0].height(), area.height() * 0.4) << "the pair takes most of the room";
    }
}

} // namespace
} // namespace tochkomer
