// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/message_box_answerer.h"
#include "support/raster.h"
#include "support/windows_fixture.h"

#include "desktop/application_title.h"
#include "desktop/system_colors.h"

#include <QMenu>
#include <QPaintEvent>
#include <QScreen>
#include <QMenuBar>
#include <QSignalSpy>

namespace tochkomer {
namespace {

using testing::MessageBoxAnswerer;
using MainWindow = testing::WindowsTest;

// Drives the main window with synthetic clicks, key presses and window state changes, then
// compares the visible result (texts, geometry, pixels, focus, active window) and the recorded
// comparison state with fixed expectations. The fixture supplies an already open main window,
// Form1, and About window, Form2, with lookups for buttons, actions and the status label. Clicks
// inside one test advance the same walk, so later expectations depend on the earlier ones. Where a
// check concerns what happens at once, it comes before events are processed; where it concerns
// activation or delayed effects, the test waits first.
const QString DesignStatus =
    QStringLiteral("Расстояние между данными элементами 0       Минимальрое расстояние неопределено");

// Builds the expected line with the program's own StatusText, so tests using it check the numbers
// and the moment of change, not the wording; the literal wording is pinned by DesignStatus. The
// count travels separately from the state, which carries just the minimum: status(0, 2) means a
// count of 0 with a minimum of 2 already found.
QString status(int count, int minimum = UndefinedDistance)
{
    ComparisonState state;
    state.MinDistance = minimum;
    return QString::fromStdString(StatusText(state, count));
}

TEST_F(MainWindow, OpensAsDesigned)
{
    EXPECT_EQ(Form1.windowTitle(), QStringLiteral("Точкомер"));
    EXPECT_EQ(Form1.frameGeometry(), QRect(260, 111, 646, 364));
    EXPECT_EQ(label().text(), DesignStatus);
    EXPECT_EQ(label().pos(), QPoint(104, 280));
    EXPECT_EQ(QApplication::focusWidget(), &button("Button1"));
    // The same picture as the installed icon, pixel for pixel.
    const QImage installed(QStringLiteral(TOCHKOMER_SOURCE_DIR "/ui/desktop/resources/tochkomer.png"));
    ASSERT_FALSE(installed.isNull());
    const QImage shown = Form1.windowIcon().pixmap(32, 32).toImage();
    // Sizes must match before pixels are compared. QIcon does not enlarge a smaller image to the
    // requested 32 by 32, so an icon lacking that size stops here.
    ASSERT_EQ(shown.size(), installed.size());
    EXPECT_EQ(testing::differingPixels(shown, installed), 0) << "the window's icon is not the installed icon";
    EXPECT_EQ(Form1.centralWidget()->palette().color(QPalette::Window), clGrayText());
    EXPECT_TRUE(Form1.centralWidget()->autoFillBackground());
    EXPECT_EQ(Form1.centralWidget()->font().pixelSize(), 11);

    struct Control {
        const char* name;
        QString caption;
        QRect geometry;
    };
    // Geometries are relative to the parent, so they mean client area coordinates; the parent
    // check in the loop is what makes that hold.
    const Control controls[] = {
        {"Button1", ">", {56, 24, 25, 25}},
        {"Button2", ">>", {112, 24, 49, 25}},
        {"Button3", ">>>", {200, 24, 57, 25}},
        {"Button4", "&О программе", {304, 24, 129, 25}},
        {"Button5", "&Выход", {480, 24, 129, 25}},
    };
    for (const Control& c : controls) {
        QPushButton& b = button(c.name);
        EXPECT_EQ(b.text(), c.caption) << c.name;
        EXPECT_EQ(b.geometry(), c.geometry) << c.name;
        EXPECT_EQ(b.parentWidget(), Form1.centralWidget()) << c.name;
        EXPECT_TRUE(b.isEnabled()) << c.name;
        EXPECT_EQ(b.isDefault(), b.hasFocus()) << c.name << ": only the focused button shows as default";
    }

    const QList<QAction*> bar = Form1.menuBar()->actions();
    // The size and menu checks are assertions because the lines after them index the list and
    // dereference the menu.
    ASSERT_EQ(bar.size(), 2);
    EXPECT_EQ(bar[0]->text(), QStringLiteral("&Файл"));
    ASSERT_NE(bar[0]->menu(), nullptr);
    ASSERT_EQ(bar[0]->menu()->actions().size(), 1);
    EXPECT_EQ(bar[0]->menu()->actions()[0], &action("N1"));
    EXPECT_EQ(action("N1").text(), QStringLiteral("&Выход"));
    EXPECT_EQ(bar[1], &action("N2"));
    EXPECT_EQ(action("N2").text(), QStringLiteral("&О программе"));
}

TEST_F(MainWindow, TabWalksTheButtonsInOrder)
{
    // Focus starts on Button1, so the list begins with the next button and ends with Button1 to
    // show that Tab wraps round.
    for (const char* next : {"Button2", "Button3", "Button4", "Button5", "Button1"}) {
        pressKey(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), &button(next)) << next;
    }
}

TEST_F(MainWindow, KeysPressOnlyTheFocusedButton)
{
    // One key press after a number of Tab presses from Button1, with the state it must leave. For
    // "Return on >>", one Tab moves the focus to Button2 and Return takes StepPos from 0 to 36
    // with the pair shown; Escape must leave the initial values alone.
    struct Case {
        const char* name;
        int tabs;
        Qt::Key key;
        int stepPos, firstDigit;
        bool pairShown;
    };
    const Case cases[] = {
        {"Space on >", 0, Qt::Key_Space, 1, 0, false},
        {"Return on >", 0, Qt::Key_Return, 1, 0, false},
        {"keypad Enter on >", 0, Qt::Key_Enter, 1, 0, false},
        {"Return on >>", 1, Qt::Key_Return, 36, 0, true},
        {"Space on >>>", 2, Qt::Key_Space, 0, 1, false},
        {"Escape", 0, Qt::Key_Escape, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets windows of its own, so steps taken in one case do not add to the next.
        TForm1 form;
        TForm2 about;
        ASSERT_TRUE(testing::openWindows(form, about));
        // The focus widget is looked up again for every press, since each Tab moves it.
        for (int i = 0; i < c.tabs; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), c.key);
        EXPECT_EQ(form.comparisonState().StepPos, c.stepPos);
        EXPECT_EQ(form.comparisonState().FirstDigit, c.firstDigit);
        EXPECT_EQ(form.comparisonState().PairShown, c.pairShown);
        EXPECT_TRUE(form.isVisible());
        EXPECT_FALSE(about.isVisible());
    }
}

TEST_F(MainWindow, StepClickShowsStatusAndRepaintsTheBoardOnce)
{
    // Paints of the client area that reach the board; buttons and the status line repaint
    // their own patches of the background as they change.
    int paints = 0;
    auto& board = static_cast<BoardView&>(*Form1.centralWidget());
    // Watches the central widget's events without consuming them: returning false lets each paint
    // go on to the widget. The intersection test yields 0 or 1, so a paint that misses the board
    // adds nothing.
    struct PaintCounter : QObject {
        int& paints;
        const BoardView& board;
        PaintCounter(int& p, const BoardView& b) : paints(p), board(b) {}
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint)
                paints += static_cast<QPaintEvent*>(e)->region().intersects(board.boardArea());
            return false;
        }
    } counter(paints, board);
    // Paints still pending from opening the window are delivered before the filter is installed;
    // otherwise they would be counted as the click's.
    QCoreApplication::processEvents();
    Form1.centralWidget()->installEventFilter(&counter);

    QTest::mouseClick(&button("Button1"), Qt::LeftButton);
    EXPECT_EQ(state().StepPos, 1);
    EXPECT_EQ(label().text(), status(0));
    EXPECT_EQ(paints, 1) << "the board is painted at once, inside the click";
    // What the window shows before any further event: dot 1 of both digits is current.
    const QImage shown = Form1.screen()->grabWindow(Form1.winId()).toImage();
    for (QPoint dot : {QPoint(43, 162), QPoint(100, 162)}) {
        // The dots are given in client area coordinates, while the picture covers the whole of
        // Form1 in device pixels, hence the mapping and then the scaling.
        const QPoint at = Form1.centralWidget()->mapTo(&Form1, dot) * shown.devicePixelRatio();
        EXPECT_EQ(shown.pixel(at), QColor(Qt::blue).rgb()) << dot.x() << "," << dot.y();
    }

    QCoreApplication::processEvents();
    EXPECT_EQ(paints, 1) << "and not once more afterwards";

    QTest::mouseClick(&button("Button2"), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(label().text(), status(20, 20));
    EXPECT_EQ(paints, 2);
}

TEST_F(MainWindow, StatusLineKeepsItsLeftEdgeAndFitsItsText)
{
    // Taken before the click, while the longer "undefined" wording is shown, so the later
    // comparison proves that the label shrank to its new text.
    const int designWidth = label().width();
    EXPECT_EQ(designWidth, label().sizeHint().width());

    QTest::mouseClick(&button("Button2"), Qt::LeftButton); // a number instead of "неопределено"
    EXPECT_EQ(label().text(), status(20, 20));
    EXPECT_EQ(label().x(), 104);
    EXPECT_EQ(label().width(), label().sizeHint().width());
    EXPECT_LT(label().width(), designWidth);
    EXPECT_TRUE(label().autoFillBackground());
}

TEST_F(MainWindow, AltMnemonicsPressButtonsAndOpenTheFileMenu)
{
    // Alt+О belongs to both the About button and the menu-bar command: the button takes it.
    pressAlt(u'о');
    EXPECT_TRUE(Form2.isVisible());
    // No popup means that the mnemonic did not also open a menu.
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&Form2));

    // The About window has just become active, and the next mnemonic must go to the main window.
    Form1.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form1));
    pressAlt(u'ф');
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup, Form1.findChild<QMenu*>(QStringLiteral("File1")));
    // An open popup takes the keyboard, so it is dismissed before the next mnemonic is tried.
    QTest::keyClick(popup, Qt::Key_Escape);
    QTest::keyClick(popup, Qt::Key_Escape);

    Form1.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form1));
    // This comes last because it presses the exit button and hides the main window.
    pressAlt(u'в');
    EXPECT_FALSE(Form1.isVisible());
}

TEST_F(MainWindow, FinalMessageComesBeforeTheStepButtonsTurnOff)
{
    // The buttons' state has to be sampled in the callback, while the message is up; after the
    // last click they are already disabled and the order could no longer be seen.
    bool stepButtonsEnabledWhileShown = false;
    MessageBoxAnswerer answerer([&] {
        stepButtonsEnabledWhileShown = button("Button1").isEnabled() && button("Button2").isEnabled() &&
                                       button("Button3").isEnabled();
    });
    for (int i = 0; i < 9; ++i)
        QTest::mouseClick(&button("Button3"), Qt::LeftButton);

    ASSERT_EQ(answerer.seen.size(), 1u);
    const MessageBoxAnswerer::Seen& box = answerer.seen[0];
    EXPECT_EQ(box.text, QStringLiteral("Минимальное расстояние между элементами в этом наборе 2"));
    EXPECT_EQ(box.title, applicationTitle());
    EXPECT_EQ(box.icon, QMessageBox::NoIcon);
    EXPECT_EQ(box.buttons, 1);
    EXPECT_TRUE(box.okIsDefaultAndEscape);
    EXPECT_TRUE(stepButtonsEnabledWhileShown);
    for (const char* name : {"Button1", "Button2", "Button3"})
        EXPECT_FALSE(button(name).isEnabled()) << name;
    // The count is back to 0 while the minimum stays at 2, the same number the message gave.
    EXPECT_EQ(label().text(), status(0, 2));
}

TEST_F(MainWindow, AfterTheWalkAboutAndExitStillWork)
{
    MessageBoxAnswerer answerer;
    for (int i = 0; i < 90; ++i)
        QTest::mouseClick(&button("Button2"), Qt::LeftButton);
    ASSERT_EQ(answerer.seen.size(), 1u);
    ASSERT_FALSE(button("Button2").isEnabled());

    QTest::mouseClick(&button("Button2"), Qt::LeftButton);
    EXPECT_EQ(answerer.seen.size(), 1u) << "a disabled step button does nothing";

    // Both ways to the About window and both ways out are tried after the walk. The window is
    // hidden or shown again in between, so that each check proves its own command worked.
    action("N2").trigger();
    EXPECT_TRUE(Form2.isVisible());
    Form2.hide();
    QTest::mouseClick(&button("Button4"), Qt::LeftButton);
    EXPECT_TRUE(Form2.isVisible());
    Form2.hide();

    action("N1").trigger();
    EXPECT_FALSE(Form1.isVisible());
    Form1.show();
    QTest::mouseClick(&button("Button5"), Qt::LeftButton);
    EXPECT_FALSE(Form1.isVisible());
}

TEST_F(MainWindow, AboutButtonBringsAnOpenAboutWindowForwardButTheMenuCommandDoesNot)
{
    QTest::mouseClick(&button("Button4"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form2));
    Form1.activateWindow(); // the student clicks the main window, covering the About window
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form1));

    action("N2").trigger();
    // Activation arrives asynchronously, so the test allows time for an unwanted one to show up;
    // checked immediately, the expectation could pass too early.
    QTest::qWait(20);
    EXPECT_TRUE(Form2.isVisible());
    EXPECT_EQ(QApplication::activeWindow(), &Form1);

    QTest::mouseClick(&button("Button4"), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&Form2));
}

TEST_F(MainWindow, MenuCommandOpensAHiddenAboutWindowActive)
{
    action("N2").trigger();
    EXPECT_TRUE(Form2.isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&Form2));
    EXPECT_EQ(QApplication::focusWidget(), &aboutControl("Button1"));
}

TEST_F(MainWindow, AboutWindowGoesDownAndComesBackWithTheMainWindow)
{
    QTest::mouseClick(&button("Button4"), Qt::LeftButton);
    ASSERT_TRUE(Form2.isVisible());
    // Visibility is checked straight after each change of the main window, with no events
    // processed in between, so the About window must follow within the call itself.
    Form1.showMinimized();
    EXPECT_FALSE(Form2.isVisible());
    Form1.showNormal();
    EXPECT_TRUE(Form2.isVisible());

    // Minimised on its own, as a window manager may offer, it takes the program down with it.
    Form2.showMinimized();
    QCoreApplication::processEvents();
    EXPECT_TRUE(Form1.isMinimized());
    EXPECT_FALSE(Form2.isVisible());
    Form1.showNormal();
    EXPECT_TRUE(Form2.isVisible());
    // Restoring the main window must also clear the About window's own minimised state, not merely
    // make it visible.
    EXPECT_FALSE(Form2.isMinimized());

    Form2.hide(); // a closed About window stays closed
    Form1.showMinimized();
    Form1.showNormal();
    EXPECT_FALSE(Form2.isVisible());
}

TEST_F(MainWindow, ClosingItWithAboutOpenEndsTheEventLoop)
{
    QTest::mouseClick(&button("Button4"), Qt::LeftButton);
    ASSERT_TRUE(Form2.isVisible());
    // The close is queued so that it runs inside the event loop started below. If the open About
    // window kept the loop alive, the second timer would end it after 5 seconds with code 99 and
    // the comparison with 0 would fail instead of the test hanging.
    QTimer::singleShot(0, &Form1, [this] { Form1.close(); });
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(99); });
    EXPECT_EQ(QApplication::exec(), 0);
}

TEST_F(MainWindow, BoardRepaintsFromTheRecordWhenAsked)
{
    QTest::mouseClick(&button("Button1"), Qt::LeftButton);
    // The client area as the window system would get it after being uncovered.
    const QImage shot = Form1.centralWidget()->grab().toImage();
    EXPECT_EQ(shot.pixel(43, 162), QColor(Qt::blue).rgb()) << "dot 1 of the first digit, current";
    EXPECT_EQ(shot.pixel(100, 162), QColor(Qt::blue).rgb()) << "dot 1 of the second digit, current";
    EXPECT_EQ(shot.pixel(53, 85), QColor(128, 0, 128).rgb()) << "dot 2 of the 0 in the row";
    EXPECT_EQ(shot.pixel(10, 100), clGrayText().rgb()) << "the window's background";
}

} // namespace
} // namespace tochkomer
