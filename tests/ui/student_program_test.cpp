// SPDX-License-Identifier: GPL-3.0-or-later
// The program as a student starts it: no control prints a key or opens the class's results.
#include "support/code_lab_fixture.h"
#include "support/popup_menu_answerer.h"

#include "exercises/exercise_window.h"

#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

namespace tochkomer {
namespace {

// Notes, and closes, any dialog that comes up while it lives.
class DialogCatcher {
public:
    // A modal dialog runs its own event loop inside the call that opened it, so the test's next
    // line would not be reached while it is up. The timer still fires in that inner loop, notes
    // the dialog's class and title and closes it, and the call returns.
    DialogCatcher()
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                seen << QString::fromLatin1(modal->metaObject()->className()) + QStringLiteral(" «") +
                            modal->windowTitle() + QStringLiteral("»");
                modal->close();
            }
        });
        timer_.start();
    }
    // One entry for each sighting, class name first and then the title; a test that expects no
    // dialog checks that this is empty and prints it otherwise.
    QStringList seen;

private:
    // Destroyed with the catcher, which also ends the calls to the lambda holding its this
    // pointer.
    QTimer timer_;
};

// Opens the board's menu with Shift+F10, copies the texts of its actions and closes it with
// Escape, so that no action is triggered. If no menu comes up the list is empty.
QStringList boardMenuItems(TForm1& main)
{
    QStringList items;
    testing::PopupMenuAnswerer answerer([&](QMenu& menu) {
        for (const QAction* action : menu.actions())
            items << action->text();
        QTest::keyClick(&menu, Qt::Key_Escape);
    });
    QTest::keyClick(&main, Qt::Key_F10, Qt::ShiftModifier);
    QTest::qWait(100);
    return items;
}

// A window that was made but is hidden counts as not shown, and so does one that does not exist.
bool classResultsShown()
{
    const QWidget* window = testing::findWindowOfClass("tochkomer::ClassResultsWindow");
    return window && window->isVisible();
}

TEST(StudentProgram, NoControlPrintsAKeyOrOpensTheClassResults)
{
    TForm1 main; // as `tochkomer` starts, without --teacher
    TForm2 about;
    ASSERT_TRUE(testing::openWindows(main, about));

    const QStringList items = boardMenuItems(main);
    // Shows that the menu really was read; with an empty list the check for the missing item below
    // would pass for nothing.
    EXPECT_TRUE(items.contains(QStringLiteral("Задания…"))) << items.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(items.contains(QStringLiteral("Итоги класса…"))) << "the student's board menu opens the class's results";

    DialogCatcher dialogs;
    QTest::keyClick(&main, Qt::Key_I, Qt::ControlModifier);
    QTest::qWait(50);
    EXPECT_FALSE(classResultsShown()) << "Ctrl+I opened the class's results in the student's program";
    QTemporaryDir folder;
    // Calls the window's own entry for results files, which goes past the menu and the shortcut,
    // so the refusal has to come from behind them.
    main.openClassResults({folder.path()});
    QTest::qWait(50);
    EXPECT_FALSE(classResultsShown()) << "results files opened the class's results in the student's program";

    QTest::keyClick(&main, Qt::Key_E, Qt::ControlModifier);
    auto* tasks = testing::findWindow<ExerciseWindow>();
    ASSERT_NE(tasks, nullptr) << "Ctrl+E opened no tasks window";
    ASSERT_TRUE(QTest::qWaitForWindowActive(tasks));
    for (const char* name : {"PrintCards", "ClassResults"}) {
        // A button that was never made and one that is hidden are both accepted.
        const auto* button = tasks->findChild<QPushButton*>(QString::fromLatin1(name));
        EXPECT_TRUE(!button || !button->isVisible()) << name << " is shown to a student";
    }
    // Their Alt keys and Ctrl+I from the tasks window open nothing either.
    for (const QChar letter : {QChar(u'к'), QChar(u'и')})
        testing::sendAlt(QApplication::focusWidget(), letter);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_I, Qt::ControlModifier);
    QTest::qWait(100);
    EXPECT_FALSE(classResultsShown()) << "the tasks window opened the class's results";
    EXPECT_TRUE(dialogs.seen.isEmpty()) << dialogs.seen.join(QLatin1Char('|')).toStdString();
    // Stricter than for the class results: the dialog must not exist at all, even hidden.
    EXPECT_EQ(testing::findWindowOfClass("tochkomer::CardPrintDialog"), nullptr) << "the cards dialog was made";
}

// The counterpart of the student's test: it finds the same menu text, button names and shortcut at
// work in teacher mode, so their absence there is not just a misspelt name.
TEST(StudentProgram, TheTeachersProgramReachesBoth)
{
    TForm1 main(ProgramMode::Teacher);
    TForm2 about;
    ASSERT_TRUE(testing::openWindows(main, about));
    EXPECT_TRUE(boardMenuItems(main).contains(QStringLiteral("Итоги класса…")));
    QTest::keyClick(&main, Qt::Key_E, Qt::ControlModifier);
    auto* tasks = testing::findWindow<ExerciseWindow>();
    ASSERT_NE(tasks, nullptr);
    for (const char* name : {"PrintCards", "ClassResults"})
        EXPECT_TRUE(tasks->findChild<QPushButton*>(QString::fromLatin1(name))->isVisible()) << name;
    QTest::keyClick(&main, Qt::Key_I, Qt::ControlModifier);
    // Asks again for up to five seconds, as the window need not be up when the key press returns.
    EXPECT_TRUE(QTest::qWaitFor(classResultsShown, 5000)) << "Ctrl+I opened nothing in the teacher's program";
}

} // namespace
} // namespace tochkomer
