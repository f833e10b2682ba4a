// SPDX-License-Identifier: GPL-3.0-or-later
// The code lab on a 1024x600 netbook screen (the offscreen platform's one screen, set by the
// test's environment).
#include "support/code_lab_fixture.h"
#include "support/message_box_answerer.h"

#include "cards/card_print_dialog.h"
#include "cards/moodle_bank_dialog.h"
#include "class_results/class_results_window.h"
#include "engine/tasks/exercise_results.h"
#include "exercises/exercise_window.h"
#include "board/dot_grid_view.h"

#include <QComboBox>
#include <QListWidget>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>

#include <QScreen>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <set>

namespace tochkomer {
namespace {

using testing::CodeLab;

// Opens the program's windows on a small screen and measures them in several ways. A window's
// frame has to lie inside the screen's available area, its smallest possible size has to stay
// within a bound such as 1000 by 560, and in the lab and the class results repeated Tab presses
// have to come to the named controls. Windows are opened by shortcut, by openLab or by
// openClassResults, and most are then looked up among the top-level widgets. The tasks window is
// also measured with sessions running, because its contents change with the level and after an
// answer is checked.
TEST_F(CodeLab, OnANetbookTheLabFitsAndTabReachesEveryControlInView)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The bounds below mean something only on a screen of this size, so any other screen ends the
    // test here.
    ASSERT_EQ(screen.size(), QSize(1024, 600)) << "the test's screen is not set up";
    CodeLabWindow& lab = openLab();
    // minimumSize is the limit set by hand and minimumSizeHint is what the layout needs. The
    // larger of the two in each direction is the real limit: 0x0 and 640x480 give 640x480. Taking
    // minimumSize alone would let a window with no limit set pass at 0x0.
    const QSize smallest = lab.minimumSize().expandedTo(lab.minimumSizeHint());
    EXPECT_LE(smallest.width(), 1000);
    EXPECT_LE(smallest.height(), 560);
    EXPECT_TRUE(screen.contains(lab.frameGeometry())) << "opened within the screen";

    // The lab at the least room a netbook with a panel leaves it: every control that takes the
    // focus is scrolled into view when Tab reaches it.
    lab.resize(1000, 540);
    // QApplication::focusWidget() is null while no window of the program is active, so the walk by
    // Tab can start only after this.
    lab.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&lab));
    auto& scroller = part<QScrollArea>(lab, "LabScroller");
    std::set<QWidget*> reached;
    // The walk is complete when the focus comes back to this control.
    QWidget* first = QApplication::focusWidget();
    ASSERT_NE(first, nullptr);
    // The cap of 40 ends the loop if the focus never returns to the first control; the names
    // checked afterwards then decide the result.
    for (int i = 0; i < 40; ++i) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        ASSERT_TRUE(scroller.viewport()->isAncestorOf(focused))
            << "Tab left the lab's controls for " << focused->metaObject()->className() << " "
            << focused->objectName().toStdString();
        reached.insert(focused);
        // Lets the event loop run, so that scrolling which follows the focus is done before the
        // position is measured.
        QTest::qWait(1);
        // The control's rectangle in the viewport's coordinates. In a viewport 540 high, a control
        // 25 high at y 520 ends at 544, past the last row 539, and one scrolled off the top has a
        // negative y; both count as out of view.
        const QRect shown(focused->mapTo(scroller.viewport(), QPoint(0, 0)), focused->size());
        EXPECT_TRUE(scroller.viewport()->rect().contains(shown))
            << focused->objectName().toStdString() << " is out of view when it has the focus";
        QTest::keyClick(focused, Qt::Key_Tab);
        if (QApplication::focusWidget() == first)
            break;
    }
    // A short cycle that skips controls would also bring the focus back to the first one, so the
    // expected controls are looked up by name.
    for (const char* name : {"CodeWords", "RestoreFont", "OpenFont", "SaveFont", "SentDigit", "ReceivedWord",
                             "ClearErrors", "DistanceTable", "SaveTable"})
        EXPECT_TRUE(reached.count(&part<QWidget>(lab, name))) << name << " is never reached by Tab";
}

TEST_F(CodeLab, OnANetbookTheNoiseWindowFits)
{
    pressKey(Qt::Key_K, Qt::ControlModifier);
    QWidget* channel = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QStringLiteral("ChannelWindow"))
            channel = window;
    // Stops here when the search found nothing, since the lines below dereference the pointer.
    ASSERT_NE(channel, nullptr) << "Ctrl+K opened no noise window";
    const QSize smallest = channel->minimumSize().expandedTo(channel->minimumSizeHint());
    EXPECT_LE(smallest.width(), 1000);
    EXPECT_LE(smallest.height(), 560);
    EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(channel->frameGeometry()));
}

TEST_F(CodeLab, OnANetbookTheClassResultsFitAndTabReachesEveryControl)
{
    pressKey(Qt::Key_I, Qt::ControlModifier);
    QWidget* results = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QStringLiteral("ClassResultsWindow"))
            results = window;
    ASSERT_NE(results, nullptr) << "Ctrl+I opened no class results window";
    // Tab has to be sent to the window that has the keyboard, so the walk waits until this one is
    // active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(results));
    EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(results->frameGeometry()))
        << "placed within the screen";
    std::set<QWidget*> reached;
    QWidget* first = QApplication::focusWidget();
    ASSERT_NE(first, nullptr);
    for (int step = 0; step < 40; ++step) {
        QWidget* focused = QApplication::focusWidget();
        reached.insert(focused);
        QTest::keyClick(focused, Qt::Key_Tab);
        if (QApplication::focusWidget() == first)
            break;
    }
    // The saving buttons wait for results; the rest is reached by Tab.
    for (const char* name : {"OpenResults", "OpenFolder", "GradeScale", "ClassTable"})
        EXPECT_TRUE(reached.count(&part<QWidget>(*results, name))) << name << " is never reached by Tab";
    // A QTabWidget hands its focus to its tab bar, so the bar is what focusWidget() reports and
    // what the set holds.
    EXPECT_TRUE(reached.count(part<QTabWidget>(*results, "ClassTabs").tabBar())) << "the tabs are never reached by Tab";
}

// Opened as the command line opens it, with a class whose summary and tables fill it: whole on
// the screen once the class is shown.
TEST_F(CodeLab, OnANetbookTheClassResultsOpenedWithFilesFit)
{
    QTemporaryDir folder;
    ExerciseSession session(17, FirstLevel);
    // Default answers are given until the session ends, so that the CSV text made from it covers a
    // finished run.
    while (!session.finished())
        session.answer(ExerciseAnswer{}, 3);
    const std::string run = resultsCsv("Иванова Анна", session);
    QStringList paths;
    for (int i = 0; i < 40; ++i) {
        const QString path = folder.filePath(QStringLiteral("ученица с очень длинным именем файла результатов %1.csv").arg(i));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Odd numbers get the whole run and even ones a fragment: of the 40 files, 20 hold results
        // and 20 hold text that is not a run.
        file.write(i % 2 ? QByteArray::fromStdString(run) : QByteArray("обрывок"));
        paths += path;
    }
    Form1.openClassResults(paths);
    auto* results = testing::findWindow<ClassResultsWindow>();
    ASSERT_NE(results, nullptr) << "no class results window";
    // The spy hears only signals sent after it is made, so the test counts on the reading ending
    // later, from the event loop, and not inside openClassResults.
    QSignalSpy read(results, &ClassResultsWindow::classRead);
    ASSERT_TRUE(read.wait(60'000)) << "the class was never counted";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(results));
    // Leaves time for a resize or move that follows the first showing.
    QTest::qWait(50);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(screen.contains(results->frameGeometry()))
        << "the window at " << results->frameGeometry().x() << "," << results->frameGeometry().y() << " "
        << results->frameGeometry().width() << "x" << results->frameGeometry().height() << " leaves the screen";
    const QSize smallest = results->minimumSize().expandedTo(results->minimumSizeHint());
    EXPECT_LE(smallest.height(), screen.height()) << "it cannot be made small enough";

    // Shown again where a window manager's frame would have pushed its bottom below the screen.
    results->hide();
    // Moved while hidden, so that showing it has to bring it back. With the available area
    // starting at 0 and 600 high, bottom() is 599 and the top goes to 399, so a window taller than
    // 201 pixels would run off the screen.
    results->move(0, screen.bottom() - 200);
    results->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(results));
    EXPECT_TRUE(screen.contains(results->frameGeometry()))
        << "shown again, the window at " << results->frameGeometry().y() << " reaches "
        << results->frameGeometry().bottom() << " below the screen's " << screen.bottom();
}

TEST_F(CodeLab, OnANetbookTheTasksWindowFitsWithEveryKindOfTask)
{
    pressKey(Qt::Key_E, Qt::ControlModifier);
    auto* tasks = testing::findWindow<ExerciseWindow>();
    ASSERT_NE(tasks, nullptr) << "Ctrl+E opened no tasks window";
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(screen.contains(tasks->frameGeometry())) << "placed within the screen";
    part<QLineEdit>(*tasks, "StudentName").setText(QStringLiteral("Иванова Анна"));
    for (int level = FirstLevel; level <= LastLevel; ++level) {
        // Levels count from 1 and the box's entries from 0, so level 1 is entry 0.
        part<QComboBox>(*tasks, "FirstLevel").setCurrentIndex(level - 1);
        // From the second turn on a session has already been started; a question about leaving it
        // is answered with Discard. The answerer lives for one turn of the loop.
        testing::MessageBoxAnswerer discard({}, QMessageBox::Discard);
        ASSERT_TRUE(tasks->startSession());
        // Measured anew after each start, because the room needed depends on the kind of task
        // shown.
        const QSize smallest = tasks->minimumSize().expandedTo(tasks->minimumSizeHint());
        EXPECT_LE(smallest.width(), 1000) << "level " << level;
        EXPECT_LE(smallest.height(), 560) << "level " << level;
    }
    // The dialogs are built but not shown; their size hints are enough to tell the room they ask
    // for.
    CardPrintDialog cards(1, tasks);
    EXPECT_LE(cards.sizeHint().width(), 1000);
    EXPECT_LE(cards.sizeHint().height(), 560);
    MoodleBankDialog bank(1, 30, tasks);
    EXPECT_LE(bank.sizeHint().width(), 1000);
    EXPECT_LE(bank.sizeHint().height(), 560) << "the question bank's dialog is taller than a netbook's screen";

    // A whole run's results: every column in view, the long answers elided but whole in tooltips.
    testing::MessageBoxAnswerer discard({}, QMessageBox::Discard);
    part<QComboBox>(*tasks, "FirstLevel").setCurrentIndex(1);
    ASSERT_TRUE(tasks->startSession());
    // Skipping and moving on goes through the whole run without answers, which brings the window
    // to its results.
    while (!tasks->session()->finished())
        tasks->skipTask(), tasks->nextTask();
    tasks->show();
    // Comes to 1000x560 whatever the minimum: 900x500 is raised to it, and 1040x500 becomes
    // 1040x560 and is then cut to it.
    tasks->resize(tasks->minimumSize().expandedTo(tasks->minimumSizeHint()).expandedTo(QSize(1000, 560)).boundedTo(QSize(1000, 560)));
    QApplication::processEvents();
    auto& table = part<QTableView>(*tasks, "Results");
    ASSERT_TRUE(table.isVisible());
    for (int column = 0; column < table.model()->columnCount(); ++column) {
        // The column's right edge within the visible part of the table: one starting at 900 and 80
        // wide ends at 980.
        EXPECT_LE(table.columnViewportPosition(column) + table.columnWidth(column), table.viewport()->width())
            << "column " << table.model()->headerData(column, Qt::Horizontal).toString().toStdString() << " is cut off";
        // Keeps the check above from being met by squeezing a column to almost nothing.
        EXPECT_GE(table.columnWidth(column), 20) << "column " << column << " has no room";
    }
}

TEST_F(CodeLab, OnANetbookTheGlyphsKeepTheirSizeAfterTheCheck)
{
    pressKey(Qt::Key_E, Qt::ControlModifier);
    auto* tasks = testing::findWindow<ExerciseWindow>();
    ASSERT_NE(tasks, nullptr);
    tasks->resize(1000, 560);
    part<QLineEdit>(*tasks, "StudentName").setText(QStringLiteral("Иванова Анна"));
    // The kind's number serves as the level, and less one as the entry in the level box.
    for (const ExerciseKind kind : {ExerciseKind::Decoding, ExerciseKind::SmallCode, ExerciseKind::DifferingDots}) {
        SCOPED_TRACE("level " + std::to_string(int(kind)));
        testing::MessageBoxAnswerer discard({}, QMessageBox::Discard);
        part<QComboBox>(*tasks, "FirstLevel").setCurrentIndex(int(kind) - 1);
        ASSERT_TRUE(tasks->startSession());
        // The new task has to be laid out before its dots are measured, or the width would belong
        // to the earlier layout.
        QApplication::processEvents();
        auto& words = part<DotGridView>(*tasks, "TaskWords");
        // One dot stands for the glyph size, measured before the check changes what the window
        // shows.
        const int before = words.dotRect(0, 0).width();
        tasks->checkAnswer();
        if (kind == ExerciseKind::Decoding) {
            // Nothing chosen is asked for again; choose the first digit and "заметит".
            part<QListWidget>(*tasks, "DecodingAnswer").item(0)->setSelected(true);
            part<QListWidget>(*tasks, "NoticesAnswer").item(0)->setSelected(true);
            tasks->checkAnswer();
        }
        QApplication::processEvents();
        const int after = words.dotRect(0, 0).width();
        // A loss of up to a tenth is allowed, in whole pixels: 20 may become 18, and 15 may become
        // 13.
        EXPECT_GE(after, before * 9 / 10) << "the glyphs' dots shrank from " << before << " to " << after << " px";
        // The comparison alone would pass glyphs that were tiny from the start, so there is a
        // floor as well.
        EXPECT_GE(after, 10) << "dots too small to read";
    }
}

} // namespace
} // namespace tochkomer
