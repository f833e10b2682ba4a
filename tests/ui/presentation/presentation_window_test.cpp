// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/message_box_answerer.h"
#include "support/popup_menu_answerer.h"
#include "support/raster.h"
#include "support/walk.h"
#include "support/windows_fixture.h"

#include "board/board_layout.h"
#include "board/colors.h"
#include "desktop/system_colors.h"
#include "presentation/presentation_window.h"

#include <QImage>
#include <QMenu>
#include <QScreen>
#include <QSet>

#include <cmath>
#include <numbers>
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
    // The name the teacher finds it by in the task bar, to drag it to the projector.
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Показ для класса — Точкомер"));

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

// F5 is the program's key, not only the main window's: from the code lab it opens the show too.
TEST_F(PresentationTest, OpensFromAnotherWindowOfTheProgram)
{
    pressKey(Qt::Key_L, Qt::ControlModifier);
    QWidget* lab = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->inherits("tochkomer::CodeLabWindow"))
            lab = top;
    ASSERT_NE(lab, nullptr) << "Ctrl+L opens the code lab";
    ASSERT_TRUE(QTest::qWaitForWindowActive(lab));
    pressKey(Qt::Key_F5);
    bool shown = false;
    for (QWidget* top : QApplication::topLevelWidgets())
        shown |= qobject_cast<PresentationWindow*>(top) && top->isVisible();
    EXPECT_TRUE(shown) << "F5 in the code lab shows the walk to a class";
    lab->close();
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

// For a mouse, its own buttons: each steps the main window's walk as that window's own button
// does, and restarting only restarts.
TEST_F(PresentationTest, ItsButtonsStepAsTheMainWindowsButtons)
{
    PresentationWindow& window = openPresentation();
    const auto own = [&](const QString& caption) -> QPushButton* {
        for (QPushButton* candidate : window.findChildren<QPushButton*>())
            if (candidate->text() == caption && candidate->isVisible())
                return candidate;
        ADD_FAILURE() << "no button " << caption.toStdString() << " in the window";
        return nullptr;
    };
    testing::Walk expected;
    const struct {
        const char* caption;
        void (testing::Walk::*step)(int);
    } presses[] = {{">", &testing::Walk::dot}, {">", &testing::Walk::dot}, {">>", &testing::Walk::pair},
                   {">>", &testing::Walk::pair}, {">>>", &testing::Walk::row}, {">", &testing::Walk::dot}};
    for (const auto& press : presses) {
        QPushButton* step = own(QString::fromLatin1(press.caption));
        ASSERT_NE(step, nullptr);
        step->click();
        (expected.*press.step)(1);
        EXPECT_EQ(state().FirstDigit, expected.state.FirstDigit) << press.caption;
        EXPECT_EQ(state().SecondDigit, expected.state.SecondDigit) << press.caption;
        EXPECT_EQ(state().StepPos, expected.state.StepPos) << press.caption;
        EXPECT_EQ(state().MinDistance, expected.state.MinDistance) << press.caption;
    }
    QPushButton* restart = own(QStringLiteral("&Начать заново"));
    ASSERT_NE(restart, nullptr);
    restart->click();
    EXPECT_EQ(state().FirstDigit, 0);
    EXPECT_EQ(state().SecondDigit, 1);
    EXPECT_EQ(state().StepPos, 0) << "the restart steps nothing";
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

// The shown board alone, as large as a 1024x768 projector leaves it under the figures.
QImage boardPicture(const ComparisonState& state, PresentationLayout& layout)
{
    PresentationBoard board(state);
    board.resize(1024, 540);
    layout = board.currentLayout();
    return board.grab().toImage();
}

bool dark(const QColor& pixel)
{
    return pixel.red() + pixel.green() + pixel.blue() < 3 * 64;
}

// At how many of 16 points around a dot of a pair's grid a ring runs, dark across the width
// that reads from the back row; away from the four points where a neighbour's ring would touch.
int ringPoints(const QImage& picture, const PresentationLayout& layout, PairGrid grid, int row, int column)
{
    const QRectF shown = layout.grids[int(grid)];
    const qreal scale = shown.width() / gridSource(grid).width();
    const qreal radius = board::DotPitch * scale / 2;
    const QPointF centre = dotCentre(shown, grid, row, column);
    int points = 0;
    for (int step = 0; step < 16; ++step) {
        const qreal angle = std::numbers::pi / 180 * (90 * (step / 4) + 25 + 13 * (step % 4));
        const QPointF direction(std::cos(angle), std::sin(angle));
        // The dark width across the ring, in quarter pixels.
        int quarters = 0;
        for (qreal across = -0.6 * scale; across <= 0.6 * scale; across += 0.25)
            quarters += dark(picture.pixelColor((centre + (radius + across) * direction).toPoint()));
        points += quarters >= 1.5 * scale;
    }
    return points;
}

// On a projector red and purple look alike: the dot stepped to last is ringed on the three
// grids, the first and the last dot of a pair as any other, and no dot before the first step
// or once the pair is compared whole.
TEST(PresentationBoardTest, RingsTheDotSteppedToLastAndNoOther)
{
    const struct {
        int dots;
        bool whole;
    } moments[] = {{0, false}, {1, false}, {7, false}, {35, false}, {0, true}};
    for (const auto& moment : moments) {
        testing::Walk walk;
        walk.dot(moment.dots);
        if (moment.whole)
            walk.pair();
        const int current = moment.whole ? 0 : moment.dots;
        PresentationLayout layout;
        const QImage picture = boardPicture(walk.state, layout);
        for (int grid = 0; grid < PairGridCount; ++grid)
            for (int row = 0; row < GlyphRows; ++row)
                for (int column = 0; column < GlyphColumns; ++column) {
                    const int points = ringPoints(picture, layout, PairGrid(grid), row, column);
                    const std::string where = std::to_string(moment.dots) + " dots stepped" +
                                              (moment.whole ? ", the pair whole" : "") + ": grid " +
                                              std::to_string(grid) + ", row " + std::to_string(row + 1) +
                                              ", column " + std::to_string(column + 1);
                    if (dotIndex(row, column) == current && PairGrid(grid) == PairGrid::Differences) {
                        EXPECT_GE(points, 5) << where << " is the current dot and is ringed";
                        EXPECT_LT(points, 16) << where << ": the ring is dashed, unlike the digits' rings";
                    } else if (dotIndex(row, column) == current) {
                        EXPECT_EQ(points, 16) << where << " is the current dot and is ringed all round";
                    } else {
                        EXPECT_EQ(points, 0) << where << " is not the current dot";
                    }
                }
        if (current == 0) {
            // Nor a ring beside the grids, where no dot is.
            for (int grid = 0; grid < PairGridCount; ++grid) {
                const QRectF shown = layout.grids[grid];
                const qreal pitch = board::DotPitch * shown.width() / gridSource(PairGrid(grid)).width();
                const QRect around = shown.adjusted(-pitch, 0, pitch, pitch).toRect() & picture.rect();
                EXPECT_FALSE(testing::hasPixelNear(picture, around, Qt::black, 150))
                    << moment.dots << " dots stepped: a ring about grid " << grid;
            }
        }
    }
}

// The row of ten digits across the top, to find the pair in: every dot as the font has it.
TEST(PresentationBoardTest, ShowsTheRowOfTenDigits)
{
    testing::Walk walk;
    PresentationLayout layout;
    const QImage picture = boardPicture(walk.state, layout);
    const QRectF source = rowSource();
    const qreal scale = layout.row.width() / source.width();
    int wrong = 0;
    for (int digit = 0; digit < DigitCount; ++digit)
        for (int row = 0; row < GlyphRows; ++row)
            for (int column = 0; column < GlyphColumns; ++column) {
                const QPointF inSource(board::RowLeft + board::DigitPitch * digit + board::DotPitch * column +
                                           board::DotSize / 2.0,
                                       board::RowTop + board::DotPitch * row + board::DotSize / 2.0);
                const QPoint centre = (layout.row.topLeft() + (inSource - source.topLeft()) * scale).toPoint();
                const QColor wanted = toQColor(dotOf(digit, row, column) ? clPurple : clWhite);
                const QColor shown = picture.pixelColor(centre);
                if (shown != wanted && ++wrong <= 3)
                    ADD_FAILURE() << "digit " << digit << ", row " << row + 1 << ", column " << column + 1
                                  << " shows " << shown.name().toStdString() << ", the font "
                                  << wanted.name().toStdString();
            }
}

// Enlarged for a projector, a dot is a smooth disc: its rim blends into the white around it, not
// a staircase of two colours.
TEST(PresentationBoardTest, DrawsSmoothDiscs)
{
    testing::Walk walk;
    PresentationLayout layout;
    const QImage picture = boardPicture(walk.state, layout);
    // Row 1, column 1 of the digit 0 is unlit: white inside a grey rim.
    const QRectF shown = layout.grids[int(PairGrid::First)];
    const qreal pitch = board::DotPitch * shown.width() / gridSource(PairGrid::First).width();
    const QPointF centre = dotCentre(shown, PairGrid::First, 0, 0);
    const QRect disc = QRectF(centre - QPointF(pitch / 2, pitch / 2), QSizeF(pitch, pitch)).toRect();
    QSet<QRgb> colours;
    for (int y = disc.top(); y <= disc.bottom(); ++y)
        for (int x = disc.left(); x <= disc.right(); ++x)
            colours.insert(picture.pixel(x, y));
    EXPECT_GE(colours.size(), 6) << "the shades of a smoothed rim";
}

// The pair's grids are captioned with the pair's own digits, and each caption, narrowed on a
// 1024x768 projector, stays inside its band, clear of its neighbours.
TEST(PresentationBoardTest, CaptionsNameThePairAndStayApart)
{
    testing::Walk walk;
    walk.pair(2); // the pair 0-2, compared whole
    EXPECT_EQ(PresentationBoard::caption(walk.state, PairGrid::First), QStringLiteral("Цифра 0"));
    EXPECT_EQ(PresentationBoard::caption(walk.state, PairGrid::Second), QStringLiteral("Цифра 2"));
    EXPECT_EQ(PresentationBoard::caption(walk.state, PairGrid::Differences), QStringLiteral("Различия"));

    testing::Walk first;
    PresentationLayout layout;
    const QImage before = boardPicture(first.state, layout);
    const QImage after = boardPicture(walk.state, layout);
    for (int grid = 0; grid < PairGridCount; ++grid) {
        const QRect band = layout.captions[grid].toRect() & before.rect();
        EXPECT_TRUE(testing::hasPixelNear(before, band, Qt::black)) << "caption " << grid << " is written";
        const bool changed = before.copy(band) != after.copy(band);
        EXPECT_EQ(changed, grid == int(PairGrid::Second))
            << "caption " << grid << " from the pair 0-1 to the pair 0-2";
        for (const int edge : {band.left(), band.right()})
            EXPECT_FALSE(testing::hasPixelNear(before, QRect(edge, band.top(), 1, band.height()), Qt::black, 300))
                << "caption " << grid << " reaches the edge of its band at x " << edge;
    }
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
            EXPECT_NEAR(layout.captions[grid].center().x(), layout.grids[grid].center().x(), 1)
                << "caption " << grid << " stands over its grid's middle";
        }
        EXPECT_GE(layout.grids[0].height(), area.height() * 0.4) << "the pair takes most of the room";
        EXPECT_NEAR((layout.grids[0].left() + layout.grids[2].right()) / 2, area.width() / 2, 1)
            << "the pair in the middle of a " << screen.width() << "x" << screen.height() << " screen";
        EXPECT_NEAR(layout.row.center().x(), area.width() / 2, 1) << "the row of digits in the middle";
    }
}

} // namespace
} // namespace tochkomer
