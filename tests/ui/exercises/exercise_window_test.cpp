// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/code_lab_fixture.h"
#include "support/exercise_answers.h"
#include "support/file_dialog_answerer.h"
#include "support/message_box_answerer.h"
#include "support/popup_menu_answerer.h"
#include "support/workbook_cells.h"

#include "desktop/live_label.h"
#include "desktop/save_question.h"
#include "exercises/exercise_access.h"
#include "engine/common/russian_words.h"
#include "engine/tasks/class_results.h"
#include "engine/tasks/exercise_texts.h"
#include "exercises/exercise_window.h"
#include "exercises/results_model.h"

#include <QAccessible>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QLabel>
#include <QSpinBox>
#include <QSet>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

namespace tochkomer {
namespace {

// Drives the tasks window through its own widgets, finding each by object name and reading back
// what it shows. A test's path runs from the start fields through Start to a session, from the
// session's current task through `give` and Check to a record with a verdict, and on with Next.
// The widgets and `session()` belong to one window, which `start` reuses when it is already there,
// so a later start meets the answers of an earlier one. `session()` is read only after a start.
// Whatever answers a menu, a message box or a file dialog is created before the click or key that
// brings it up.
class Exercises : public testing::CodeLab {
protected:
    // Goes by the shortcut, so a failure in the key handling shows here too. The checks are
    // EXPECT_ ones because an ASSERT_ returns nothing, which a function returning a reference does
    // not allow; the missing window is thus reported before the reference is made.
    ExerciseWindow& openExercises()
    {
        pressKey(Qt::Key_E, Qt::ControlModifier);
        ExerciseWindow* window = testing::findWindow<ExerciseWindow>();
        EXPECT_NE(window, nullptr) << "Ctrl+E opened no tasks window";
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        return *window;
    }

    // Fills in the start fields and presses Start, as a student does.
    ExerciseWindow& start(const QString& name, const QString& variant, int level)
    {
        // Takes the window that exists before asking for one. A second `start` in a test therefore
        // acts on the same window and the run in it, and if that run holds unsaved answers, the
        // caller must have a message box answerer ready.
        ExerciseWindow* open = testing::findWindow<ExerciseWindow>();
        ExerciseWindow& window = open ? *open : openExercises();
        part<QLineEdit>(window, "StudentName").setText(name);
        part<QLineEdit>(window, "Variant").setText(variant);
        // Levels count from 1 and the box's rows from 0: level 6 is row 5.
        part<QComboBox>(window, "FirstLevel").setCurrentIndex(level - 1);
        QTest::mouseClick(&part<QPushButton>(window, "Start"), Qt::LeftButton);
        // Focus and key checks that follow need an active window, since Qt gives `hasFocus` to a
        // widget only in the active one.
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        return window;
    }

    // The object name must belong to a `LiveLabel`; the tests then compare plain words.
    static QString spoken(QWidget& window, const char* name) { return part<LiveLabel>(window, name).plainText(); }

    // Clicks the dots that are set and leaves the rest alone, so it does not clear a dot marked
    // earlier. It is meant for a task's untouched grid: a second call with other dots would add to
    // the first. The 0 in `dotCentre` picks the grid's first matrix.
    static void clickDots(QWidget& window, const Glyph& dots)
    {
        auto& grid = part<DotGridView>(window, "AnswerGrid");
        for (int dot = 0; dot < GlyphDots; ++dot)
            if (dots[dot])
                QTest::mouseClick(&grid, Qt::LeftButton, {}, grid.dotCentre(0, dot));
    }

    // Gives `answer` through the controls of the task's kind, by keys where a student would
    // type, and presses Check.
    void give(ExerciseWindow& window, const Exercise& task, const ExerciseAnswer& answer)
    {
        // The old value is selected first so that the typed digits replace it. Without that,
        // typing 3 into a box showing 0 would put the two digits side by side.
        const auto typeNumber = [&](const char* name, int value) {
            auto& box = part<QSpinBox>(window, name);
            box.setFocus();
            box.selectAll();
            QTest::keyClicks(&box, QString::number(value));
        };
        // One branch for each kind, with no default label, so a compiler that checks switches over
        // enums can point here when a kind is added. The branches only fill in the controls; the
        // press on Check after the switch is common to them.
        switch (task.kind) {
        case ExerciseKind::PairDistance: typeNumber("PairDistanceAnswer", answer.number); break;
        // Both kinds are answered on the same grid, by the dots in `answer.dots`.
        case ExerciseKind::DifferingDots:
        case ExerciseKind::Design: clickDots(window, answer.dots); break;
        case ExerciseKind::SmallCode: {
            typeNumber("CodeDistanceAnswer", answer.number);
            auto& list = part<QListWidget>(window, "ClosestPairsAnswer");
            for (int row = 0; row < list.count(); ++row) {
                // A row carries its pair as one number, first digit times `DigitCount` plus the
                // second. With a `DigitCount` of 10, 27 would split into 27 / 10 = 2 and 27 % 10 =
                // 7. Matching by this number keeps the helper independent of the order and wording
                // of the rows.
                const int pair = list.item(row)->data(Qt::UserRole).toInt();
                const DigitPair asPair{pair / DigitCount, pair % DigitCount};
                if (std::find(answer.pairs.begin(), answer.pairs.end(), asPair) != answer.pairs.end()) {
                    // Space acts on the current row of the list that has the focus, so the focus
                    // and the row are both set before the key.
                    list.setFocus();
                    list.setCurrentRow(row);
                    QTest::keyClick(&list, Qt::Key_Space);
                }
            }
            break;
        }
        case ExerciseKind::DistancePower:
            // Two separate boxes, so a test can give one number right and the other wrong and earn
            // part of the points.
            typeNumber("DetectsAnswer", answer.detects);
            typeNumber("CorrectsAnswer", answer.corrects);
            break;
        case ExerciseKind::Decoding: {
            // Each choice found by what the student reads on it, as a student finds it.
            const auto choose = [](QListWidget& list, const QString& shown) {
                // Walks from the first item to the right until the text matches. The walk takes at
                // most `count()` steps, so a text that is not in the list ends it at some other
                // item and the assertion below reports it, rather than the loop running on.
                list.setFocus();
                QTest::keyClick(&list, Qt::Key_Home);
                for (int row = 0; row < list.count() && list.currentItem()->text() != shown; ++row)
                    QTest::keyClick(&list, Qt::Key_Right);
                ASSERT_EQ(list.currentItem()->text(), shown) << "no choice reads so";
                // Moving the current item may already have selected it, and another Space could
                // then take the selection off again.
                if (!list.currentItem()->isSelected())
                    QTest::keyClick(&list, Qt::Key_Space);
            };
            choose(part<QListWidget>(window, "DecodingAnswer"), QString::fromStdString(decodingChoiceText(answer.decodesTo)));
            // Anything other than 1 in `notices` is read as the "no" choice.
            choose(part<QListWidget>(window, "NoticesAnswer"), QString::fromStdString(noticeChoiceText(answer.notices == 1)));
            break;
        }
        }
        // Pressed after the controls are filled, since checking makes the record from what they
        // hold at that moment.
        QTest::mouseClick(&part<QPushButton>(window, "Check"), Qt::LeftButton);
    }
};

using testing::wrongAnswer;

// Opens the window three ways and expects the same object from each. The pointer found the first
// time is used to the end, so closing the window must hide it and not destroy it.
TEST_F(Exercises, ItIsReachedByItsShortcutTheBoardsMenuAndTheLabs)
{
    // Has to come before anything that opens the window; later in the test it exists even while
    // closed.
    EXPECT_EQ(testing::findWindow<ExerciseWindow>(), nullptr) << "made only when first asked for";
    testing::PopupMenuAnswerer answerer([](QMenu& menu) {
        QAction* tasks = nullptr;
        for (QAction* action : menu.actions())
            if (action->text() == QStringLiteral("Задания…"))
                tasks = action;
        // The entry is found by its text, so its place in the menu may change. When it is missing,
        // Escape closes the menu and the test goes on to fail at the check for the window instead
        // of waiting in an open menu.
        if (tasks)
            menu.setActiveAction(tasks);
        QTest::keyClick(&menu, tasks ? Qt::Key_Return : Qt::Key_Escape);
    });
    QTest::keyClick(&Form1, Qt::Key_F10, Qt::ShiftModifier);
    // Lets the event loop run, so that a menu or window opened by posted events is there before
    // the search.
    QTest::qWait(100);
    ExerciseWindow* window = testing::findWindow<ExerciseWindow>();
    ASSERT_NE(window, nullptr) << "the board's menu has no «Задания…»";
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Задания"));
    window->close();

    // The lab is opened from the main window, which has to be active again first, as the tasks
    // window was in front until now.
    Form1.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form1));
    CodeLabWindow& lab = openLab();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&lab));
    QTest::keyClick(&lab, Qt::Key_E, Qt::ControlModifier);
    EXPECT_TRUE(window->isVisible()) << "Ctrl+E in the lab";
    EXPECT_EQ(testing::findWindow<ExerciseWindow>(), window) << "one tasks window, made once";

    window->close();
    QStringList offered;
    // Besides choosing the entry it notes the texts offered, so a failure lists what the lab's
    // menu really had.
    testing::PopupMenuAnswerer labMenu([&](QMenu& menu) {
        QAction* tasks = nullptr;
        for (QAction* action : menu.actions()) {
            offered << action->text();
            if (action->text() == QStringLiteral("Задания…"))
                tasks = action;
        }
        if (tasks)
            menu.setActiveAction(tasks);
        QTest::keyClick(&menu, tasks ? Qt::Key_Return : Qt::Key_Escape);
    });
    // The event carries the same point twice, in the lab's own coordinates and in the screen's, as
    // a real right click does. `sendEvent` delivers it at once, so the answerer above must already
    // exist.
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(5, 5), lab.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&lab, &rightClick);
    EXPECT_TRUE(offered.contains(QStringLiteral("Задания…"))) << offered.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(window->isVisible()) << "the lab's menu opens the tasks";
}

// «Случайный вариант» gives a variant the window takes, and not always the same one.
TEST_F(Exercises, TheRandomVariantIsAVariantThatCanBeStarted)
{
    // Reads twenty draws back from the box the student sees. Each has to be a number in the range,
    // and one of them is then used to start a run, so the button and the start check agree on what
    // a variant is.
    ExerciseWindow& window = openExercises();
    auto& variant = part<QLineEdit>(window, "Variant");
    QSet<int> drawn;
    for (int draw = 0; draw < 20; ++draw) {
        part<QPushButton>(window, "RandomVariant").click();
        bool number = false;
        // The flag tells a real 0 from text that is not a number. A variant with a letter, such as
        // «К17», would fail here, so the draw has to give a practice variant.
        const int shown = variant.text().toInt(&number);
        ASSERT_TRUE(number) << variant.text().toStdString();
        EXPECT_GE(shown, FirstVariant);
        EXPECT_LE(shown, LastVariant);
        drawn.insert(shown);
    }
    // These tests use variants up to 99999, and with a range that wide twenty draws seldom repeat.
    // More than ten different ones leaves much room for chance, while a draw stuck on one number
    // gives a set of size 1.
    EXPECT_GT(drawn.size(), 10) << "twenty draws gave " << drawn.size() << " variants";
    part<QLineEdit>(window, "StudentName").setText(QStringLiteral("Иванова Анна"));
    EXPECT_TRUE(window.startSession()) << "the drawn variant " << variant.text().toStdString() << " starts";
}

// The start form: the level box under the name box, on the row of «Начать», and the name box
// taking the width a wider window gives.
TEST_F(Exercises, TheStartFormKeepsItsRowsAndTheNameBoxTakesTheWidth)
{
    // Compares the geometry of the three widgets, then widens the window and measures the name box
    // again. Geometry is relative to the parent widget, so the comparisons count on the three
    // sharing one.
    ExerciseWindow& window = openExercises();
    window.resize(900, window.height());
    // A resize reaches the layout through events; without this the geometry read below could be
    // that of the old width.
    QApplication::processEvents();
    auto& name = part<QLineEdit>(window, "StudentName");
    auto& level = part<QComboBox>(window, "FirstLevel");
    auto& start = part<QPushButton>(window, "Start");
    EXPECT_EQ(level.geometry().left(), name.geometry().left()) << "the level box stands under the name box";
    EXPECT_GT(level.geometry().top(), name.geometry().bottom()) << "on the row under it";
    // Two pixels are allowed, because a box and a button may differ in height and their centres
    // are rounded to whole pixels.
    EXPECT_NEAR(level.geometry().center().y(), start.geometry().center().y(), 2) << "on the row of «Начать»";
    EXPECT_LT(level.geometry().height(), 2 * name.geometry().height()) << "one row high";
    const int narrow = name.width();
    window.resize(1100, window.height());
    QApplication::processEvents();
    // From 900 to 1100 the window gains 200 pixels. At least 150 of them must go to the name box,
    // which leaves 50 for the other columns.
    EXPECT_GE(name.width(), narrow + 150) << "200 pixels more of window, the name box " << narrow << " → " << name.width();
}

// Visibility is read after the pending events are handled, since the change of the main window's
// state reaches it as an event and the tasks window follows from there.
TEST_F(Exercises, ItGoesDownAndComesBackWithTheMainWindow)
{
    ExerciseWindow& window = openExercises();
    Form1.showMinimized();
    QCoreApplication::processEvents();
    EXPECT_FALSE(window.isVisible());
    Form1.showNormal();
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.isVisible());
}

// Runs every level through the same three steps: a right answer, a wrong one, and the similar task
// that follows the wrong one. Variant 17 is fixed, so the tasks are the same in every run. All the
// levels share one window, which also shows that marks and texts of one kind do not get in the way
// of the next.
TEST_F(Exercises, EachKindIsAnsweredCheckedAndExplainedOnItsGlyphs)
{
    for (int level = FirstLevel; level <= LastLevel; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        ExerciseWindow& window = start(QStringLiteral("Иванова Анна"), QStringLiteral("17"), level);
        ASSERT_NE(window.session(), nullptr);
        // Kept as a copy, because Next moves the session to another task while the checks still
        // need this one.
        const Exercise first = window.session()->current();
        EXPECT_EQ(first.level, level);
        EXPECT_EQ(spoken(window, "TaskText"), QString::fromStdString(taskText(first)));
        // The kind left out asks about numbers and has no glyphs to describe.
        if (first.kind != ExerciseKind::DistancePower) {
            EXPECT_TRUE(part<DotGridView>(window, "TaskWords").accessibleDescription().contains(QStringLiteral("горят точки")))
                << "a screen reader hears which dots are lit";
        }

        give(window, first, rightAnswer(first));
        EXPECT_TRUE(spoken(window, "Feedback").startsWith(QStringLiteral("Верно."))) << spoken(window, "Feedback").toStdString();
        // The run is new at each level, so the sum is that of a single task.
        EXPECT_EQ(window.session()->points(), PointsPerTask);
        EXPECT_TRUE(part<QPushButton>(window, "Next").hasFocus()) << "Return goes on to the next task";
        QTest::keyClick(&part<QPushButton>(window, "Next"), Qt::Key_Return);

        const Exercise second = window.session()->current();
        // Serials count from 0 within a level, so the second task has serial 1.
        EXPECT_EQ(second.serial, 1);
        give(window, second, wrongAnswer(second));
        const QString feedback = spoken(window, "Feedback");
        EXPECT_FALSE(feedback.startsWith(QStringLiteral("Верно."))) << feedback.toStdString();
        EXPECT_TRUE(feedback.contains(QStringLiteral("похожее задание"))) << feedback.toStdString();
        // Less than full and not zero, since an answer that is partly right earns part of the
        // points.
        EXPECT_LT(window.session()->records().back().verdict.points, PointsPerTask);

        // Why, on the glyphs.
        const auto& words = part<DotGridView>(window, "TaskWords").matrices();
        // Read after the check, when the marks are on the grid. Which of the two grids carries the
        // explanation depends on the kind.
        const auto& answerGrid = part<DotGridView>(window, "AnswerGrid").matrices();
        switch (second.kind) {
        case ExerciseKind::PairDistance:
            // The same dots are marked on both words, so the student can compare them place by
            // place.
            EXPECT_EQ(words.at(0).marked, second.differing);
            EXPECT_EQ(words.at(1).marked, second.differing);
            break;
        case ExerciseKind::DifferingDots: {
            const ExerciseVerdict verdict = window.session()->records().back().verdict;
            // Two different marks for two different errors: a dot the student left out is
            // `marked`, a dot wrongly added is `changed`.
            EXPECT_EQ(answerGrid.at(0).marked, verdict.missed);
            EXPECT_EQ(answerGrid.at(0).changed, verdict.extra);
            // The wrong answer has to miss a dot and add a dot. With either set empty, the
            // comparisons above would hold for a grid that marks nothing.
            EXPECT_NE(verdict.missed, Glyph{});
            EXPECT_NE(verdict.extra, Glyph{});
            break;
        }
        case ExerciseKind::SmallCode:
            // Which pairs are closest depends on the task, so it is enough that some glyph carries
            // a mark.
            EXPECT_NE(std::find_if(words.begin(), words.end(), [](const auto& m) { return m.marked != Glyph{}; }), words.end());
            break;
        case ExerciseKind::DistancePower: break;
        case ExerciseKind::Decoding: {
            Glyph flipped{};
            // A dot counts as flipped where the received word and the sent digit's glyph differ,
            // whichever of the two has it lit.
            for (int dot = 0; dot < GlyphDots; ++dot)
                flipped[dot] = second.received[dot] != second.font[second.sentDigit][dot];
            EXPECT_EQ(words.at(0).marked, flipped) << "the flipped dots of the received word";
            // The received word is matrix 0 and the digits follow it, so digit 3 stands at index
            // 4. Its caption gives the digit and its distance from the received word: with two
            // flipped dots, "3: 2".
            EXPECT_EQ(words.at(1 + second.sentDigit).caption,
                      QStringLiteral("%1: %2").arg(second.sentDigit).arg(wordDistance(second.received, second.font[second.sentDigit])));
            break;
        }
        case ExerciseKind::Design:
            EXPECT_EQ(answerGrid.at(0).marked, second.designFlips) << "a way with the fewest flips is shown";
            break;
        }

        QTest::mouseClick(&part<QPushButton>(window, "Next"), Qt::LeftButton);
        // After a wrong answer Next brings a task of the same level marked as a repeat, not the
        // next level.
        EXPECT_TRUE(window.session()->currentIsRepeat());
        EXPECT_EQ(window.session()->current().level, level);
        EXPECT_TRUE(spoken(window, "TaskText").startsWith(QStringLiteral("Похожее задание.")));
        // The next level's run starts over; the answers so far are let go, after a question.
        testing::MessageBoxAnswerer discard({}, QMessageBox::Discard);
        // Clears the run for the next turn of the loop. The new run has no answers yet, so the
        // `start` at the top of the loop meets no question, for which no answerer would be ready.
        part<QComboBox>(window, "FirstLevel").setCurrentIndex(0);
        QTest::mouseClick(&part<QPushButton>(window, "Start"), Qt::LeftButton);
        EXPECT_EQ(discard.seen.size(), 1u) << "answers not saved are not dropped without asking";
    }
}

// Checks in the order the window asks: nothing chosen, then only the digit, then both. The first
// two must leave no record, so a careless press on Check costs the student nothing.
TEST_F(Exercises, ADecodingTaskAsksForBothChoicesAndReadsThemAsShown)
{
    // A variant whose first decoding task is a tie, the last choice of the list.
    int variant = FirstVariant;
    // Looks for the variant with the same function that makes the tasks: level 5, serial 0 is the
    // first task the run started at level 5 will ask. The task depends on the three numbers alone,
    // so the variant found here gives the same tie in the window.
    while (makeExercise(variant, 5, 0).decodesTo != DecodesToTie)
        ++variant;
    ExerciseWindow& window = start(QStringLiteral("Иванова Анна"), QString::number(variant), 5);
    ASSERT_NE(window.session(), nullptr);
    const Exercise task = window.session()->current();
    ASSERT_EQ(task.kind, ExerciseKind::Decoding);

    QTest::mouseClick(&part<QPushButton>(window, "Check"), Qt::LeftButton);
    EXPECT_TRUE(spoken(window, "Feedback").startsWith(QStringLiteral("Выберите цифру"))) << spoken(window, "Feedback").toStdString();
    EXPECT_TRUE(window.session()->records().empty()) << "checked with nothing chosen";
    auto& digits = part<QListWidget>(window, "DecodingAnswer");
    digits.setFocus();
    // Picks whichever item is current. The digit does not matter, as the answer is not taken while
    // the second question is open.
    QTest::keyClick(&digits, Qt::Key_Space);
    QTest::mouseClick(&part<QPushButton>(window, "Check"), Qt::LeftButton);
    EXPECT_TRUE(spoken(window, "Feedback").startsWith(QStringLiteral("Выберите, заметит ли"))) << spoken(window, "Feedback").toStdString();
    EXPECT_TRUE(window.session()->records().empty()) << "checked with the second question open";

    // The digit chosen above is still selected, so this also shows that a new choice takes its
    // place. The tie is found by its text, and full points prove that the text and the value
    // behind it belong together.
    give(window, task, rightAnswer(task));
    ASSERT_EQ(window.session()->records().size(), 1u);
    EXPECT_EQ(window.session()->records().front().verdict.points, PointsPerTask)
        << "the choice that reads as the tie was not taken as the tie";
}

// Solves a task of marking the differing dots with the arrows, Space and Return, and no mouse
// after the start. The cursor is asked for its place after every move, so the test follows the
// grid and not its own count of keys.
TEST_F(Exercises, TheKeyboardAloneMarksDotsAndAnswers)
{
    ExerciseWindow& window = start(QStringLiteral("Пётр"), QStringLiteral("99999"), 2);
    const Exercise task = window.session()->current();
    auto& grid = part<DotGridView>(window, "AnswerGrid");
    EXPECT_TRUE(grid.hasFocus()) << "the grid takes the keys first";
    // Down the first column and back along the rows: Space marks each differing dot on the way.
    for (int dot = 0; dot < GlyphDots; ++dot) {
        // Dots are numbered along the rows. If a row had 5 dots, dot 7 would be row 1, column 2.
        const int row = dot / GlyphColumns, column = dot % GlyphColumns;
        // The row is reached first, then the column. With 5 dots in a row, going from dot 4 to dot
        // 5 is one Down, to dot 9, and four times Left.
        while (grid.cursorDot() / GlyphColumns < row)
            QTest::keyClick(&grid, Qt::Key_Down);
        while (grid.cursorDot() % GlyphColumns < column)
            QTest::keyClick(&grid, Qt::Key_Right);
        while (grid.cursorDot() % GlyphColumns > column)
            QTest::keyClick(&grid, Qt::Key_Left);
        ASSERT_EQ(grid.cursorDot(), dot);
        // Dots that do not differ are passed over without a key, as moving the cursor must not
        // mark anything.
        if (task.differing[dot])
            QTest::keyClick(&grid, Qt::Key_Space);
    }
    // Return on the grid checks the answer, so the hand need not leave the keys for the Check
    // button.
    QTest::keyClick(&grid, Qt::Key_Return);
    EXPECT_EQ(window.session()->points(), PointsPerTask) << spoken(window, "Feedback").toStdString();
}

TEST_F(Exercises, BadNamesAndVariantsAreRefusedWithAReasonAndLoseNothing)
{
    ExerciseWindow& window = start(QStringLiteral("Иванова Анна"), QStringLiteral("17"), 6);
    // One answer is given first, so that there is something to lose when a start is refused.
    give(window, window.session()->current(), rightAnswer(window.session()->current()));
    ASSERT_EQ(window.session()->records().size(), 1u);

    // The first three rows have a bad name with a good variant, the last three a good name with a
    // bad variant. Each refusal thus has one cause. The variants go below the range, above it and
    // outside numbers altogether.
    const std::pair<QString, QString> bad[] = {
        {QString(), QStringLiteral("17")},
        {QStringLiteral("7/Б Петров"), QStringLiteral("17")},
        {QStringLiteral("Петров\tП."), QStringLiteral("17")},
        {QStringLiteral("Петров"), QStringLiteral("0")},
        {QStringLiteral("Петров"), QStringLiteral("100000")},
        {QStringLiteral("Петров"), QStringLiteral("семь")},
    };
    for (const auto& [name, variant] : bad) {
        part<QLineEdit>(window, "StudentName").setText(name);
        part<QLineEdit>(window, "Variant").setText(variant);
        // A new answerer for each row, so its count starts from nothing.
        testing::MessageBoxAnswerer answerer;
        EXPECT_FALSE(window.startSession());
        // Exactly one box, although the run holds an unsaved answer: the fields are refused before
        // the question about letting answers go is reached.
        ASSERT_EQ(answerer.seen.size(), 1u) << name.toStdString() << " / " << variant.toStdString();
        EXPECT_EQ(answerer.seen[0].icon, QMessageBox::Warning);
        EXPECT_FALSE(answerer.seen[0].text.isEmpty());
        // The box now shows another text, while the run keeps the variant it was started with.
        EXPECT_EQ(window.session()->variant(), 17) << "the run goes on";
        EXPECT_EQ(window.session()->records().size(), 1u);
    }
}

// Goes through a whole short run, one task answered and one skipped, and saves it three times: as
// a workbook, into a folder that does not exist, and as CSV. The order matters, because the first
// two must leave the results unsaved and the last one clears that state.
TEST_F(Exercises, AFinishedRunIsListedAndSavedAsCsv)
{
    QTemporaryDir folder;
    ExerciseWindow& window = start(QStringLiteral("Иванова Анна"), QStringLiteral("17"), 6);
    give(window, window.session()->current(), rightAnswer(window.session()->current()));
    QTest::mouseClick(&part<QPushButton>(window, "Next"), Qt::LeftButton);
    {
        // The block ends this answerer once Skip has asked, before other boxes are expected.
        testing::MessageBoxAnswerer yes({}, QMessageBox::Yes);
        QTest::mouseClick(&part<QPushButton>(window, "Skip"), Qt::LeftButton);
    }
    QTest::mouseClick(&part<QPushButton>(window, "Next"), Qt::LeftButton);
    ASSERT_TRUE(window.session()->finished());
    auto& table = part<QTableView>(window, "Results");
    EXPECT_TRUE(table.isVisible());
    ASSERT_EQ(table.model()->rowCount(), 2);
    // Row 1 is the skipped task, and its answer column says so in words instead of staying empty.
    EXPECT_EQ(table.model()->index(1, 2).data().toString(), QStringLiteral("пропущено"));
    // Two points for the right answer and none for the skip, out of two tasks at two points each.
    EXPECT_TRUE(spoken(window, "Total").contains(QStringLiteral("2 из 4"))) << spoken(window, "Total").toStdString();
    EXPECT_TRUE(window.hasUnsavedResults());

    // As a workbook, from the same dialog: every level, time and point a number; the class's
    // results read the CSV, so the answers are still not saved.
    {
        // The name is given without an extension; the chosen file type adds it, which is why «мои
        // ответы.xlsx» is read below.
        testing::FileDialogAnswerer dialog(folder.filePath(QStringLiteral("мои ответы")));
        dialog.nameFilter = QStringLiteral("Книга Excel (*.xlsx)");
        QTest::mouseClick(&part<QPushButton>(window, "SaveResults"), Qt::LeftButton);
        ASSERT_EQ(dialog.shown, 1);
    }
    // `encodeName` turns the path into the bytes the platform uses for file names, which matters
    // here because the name is in Cyrillic.
    const auto book = testing::readWorkbook(QFile::encodeName(folder.filePath(QStringLiteral("мои ответы.xlsx"))).toStdString());
    ASSERT_EQ(book.failure, "");
    const auto& sheet = book.sheets.at("Результаты");
    // Cells are keyed by row and column, both counted from 1. Row 1 is the header, rows 2 and 3
    // are the two tasks and row 4 is the total.
    EXPECT_EQ(sheet.cells.at({2, 1}).value, testing::jsonText("Иванова Анна"));
    for (int row = 2; row <= 3; ++row)
        for (int column : {2, 3, 4, 8, 9, 10}) {
            // Asserted before `at` is used, so an empty cell is reported with its place and does
            // not end the test with an exception.
            ASSERT_TRUE(sheet.cells.count({row, column})) << "row " << row << ", column " << column;
            EXPECT_EQ(sheet.cells.at({row, column}).type, "n") << "row " << row << ", column " << column;
        }
    EXPECT_EQ(sheet.cells.at({4, 5}).value, testing::jsonText("Итого"));
    EXPECT_EQ(testing::numberIn(sheet.cells.at({4, 9}).value), 2) << "the total's points";
    EXPECT_EQ(sheet.cells.at({4, 8}).type, "n") << "the total's time";
    EXPECT_TRUE(window.hasUnsavedResults());

    // A folder that is not there: the student is told, and the answers stay unsaved.
    {
        testing::MessageBoxAnswerer answerer;
        // Called directly, without the file dialog, with a folder «нет» that was not made. The
        // save must neither create it nor count as done.
        EXPECT_FALSE(window.saveResults(folder.filePath(QStringLiteral("нет/итоги.csv"))));
        ASSERT_EQ(answerer.seen.size(), 1u);
        EXPECT_TRUE(window.hasUnsavedResults());
    }

    const QString path = folder.filePath(QStringLiteral("Иванова Анна, вариант 17.csv"));
    testing::FileDialogAnswerer dialog(path);
    QTest::mouseClick(&part<QPushButton>(window, "SaveResults"), Qt::LeftButton);
    EXPECT_EQ(dialog.shown, 1);
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly)) << path.toStdString();
    const QByteArray bytes = saved.readAll();
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF")) << "a byte-order mark, for spreadsheets";
    const QString csv = QString::fromUtf8(bytes);
    // The last line ends with a newline as well, hence four and not three.
    EXPECT_EQ(csv.count(QLatin1Char('\n')), 4) << "header, two tasks, total";
    // The name is in quotes and the numbers are not, so a spreadsheet reads them as numbers.
    EXPECT_TRUE(csv.contains(QStringLiteral("\"Иванова Анна\",17,2,6,")));
    EXPECT_FALSE(window.hasUnsavedResults());
    // The label shows the path with the platform's own separators, while Qt works with forward
    // slashes inside, so the path is converted before the comparison.
    EXPECT_TRUE(spoken(window, "Total").contains(QStringLiteral("Результаты сохранены в «%1».").arg(QDir::toNativeSeparators(path))))
        << "the save message names no file: " << spoken(window, "Total").toStdString();
}

// Two things about the keys: Return in the level box does what Start does, and the cursor of the
// answer grid does not carry over from one task to the next.
TEST_F(Exercises, ReturnInTheLevelBoxStartsAndEachTaskStartsItsCursorAtTheFirstDot)
{
    ExerciseWindow& window = openExercises();
    part<QLineEdit>(window, "StudentName").setText(QStringLiteral("Иванова Анна"));
    part<QLineEdit>(window, "Variant").setText(QStringLiteral("17"));
    auto& level = part<QComboBox>(window, "FirstLevel");
    // A kind's number is also its level, so the row is that number less one.
    level.setCurrentIndex(int(ExerciseKind::DifferingDots) - 1);
    level.setFocus();
    QTest::keyClick(&level, Qt::Key_Return);
    ASSERT_NE(window.session(), nullptr) << "Return in the level box started nothing";
    EXPECT_EQ(window.session()->current().kind, ExerciseKind::DifferingDots);

    auto& grid = part<DotGridView>(window, "AnswerGrid");
    grid.setFocus();
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down})
        QTest::keyClick(&grid, key);
    // Makes sure the cursor really left the first dot. Otherwise the check after Next would hold
    // even if nothing put it back.
    ASSERT_NE(grid.cursorDot(), 0);
    give(window, window.session()->current(), rightAnswer(window.session()->current()));
    QTest::mouseClick(&part<QPushButton>(window, "Next"), Qt::LeftButton);
    EXPECT_EQ(grid.cursorDot(), 0) << "the next task's cursor stayed where the last one left it";
}

// Records the name of each widget that gets the focus, because the end state alone would not show
// a stop on the way. A screen reader would read such a stop aloud.
TEST_F(Exercises, AfterTheCheckTheFocusGoesStraightToNext)
{
    ExerciseWindow& window = start(QStringLiteral("Иванова Анна"), QStringLiteral("17"), 1);
    auto& check = part<QPushButton>(window, "Check");
    check.setFocus();
    std::vector<QString> focused;
    const QMetaObject::Connection watch = QObject::connect(qApp, &QApplication::focusChanged, [&](QWidget*, QWidget* now) {
        focused.push_back(now ? now->objectName() : QStringLiteral("(none)"));
    });
    // Check is pressed while it has the focus. Qt passes the focus on by itself when the widget
    // holding it is disabled or hidden, so Next has to take it before that happens to Check.
    QTest::keyClick(&check, Qt::Key_Space);
    QApplication::processEvents();
    // The handler writes into a local vector, so it is disconnected before the checks, which may
    // leave the test early.
    QObject::disconnect(watch);
    ASSERT_FALSE(focused.empty());
    // The whole list is compared: one entry and no other.
    EXPECT_EQ(focused, std::vector<QString>{QStringLiteral("Next")}) << "the focus passed through "
        << QStringList(focused.begin(), focused.end()).join(QStringLiteral(", ")).toStdString();
}

// The same concern as after a check, with a message box in between. The focus starts on the list
// of pairs, which the new task of another kind does not use.
TEST_F(Exercises, AfterLettingAnswersGoTheFocusGoesStraightToTheNewTask)
{
    ExerciseWindow& window = start(QStringLiteral("Иванова Анна"), QStringLiteral("17"), int(ExerciseKind::SmallCode));
    // Leaves an unsaved answer, without which Start would ask nothing.
    give(window, window.session()->current(), rightAnswer(window.session()->current()));
    part<QListWidget>(window, "ClosestPairsAnswer").setFocus();
    part<QComboBox>(window, "FirstLevel").setCurrentIndex(0);
    std::vector<QString> focused;
    const QMetaObject::Connection watch = QObject::connect(qApp, &QApplication::focusChanged, [&](QWidget*, QWidget* now) {
        // The message box takes the focus too, and `now` is null while no widget has it. Neither
        // is a stop in this window, so both are left out.
        if (now && now->window() == &window)
            focused.push_back(now->objectName());
    });
    {
        testing::MessageBoxAnswerer discard({}, QMessageBox::Discard);
        QTest::mouseClick(&part<QPushButton>(window, "Start"), Qt::LeftButton);
        ASSERT_EQ(discard.seen.size(), 1u);
    }
    QApplication::processEvents();
    // `focusWidget` is used below and not `hasFocus`, since it names the widget that will have the
    // focus even if the window has not become active again after the box.
    QObject::disconnect(watch);
    // The window takes the focus back where it is given: in the new task's answer box.
    EXPECT_EQ(window.focusWidget(), &part<QSpinBox>(window, "PairDistanceAnswer"))
        << (window.focusWidget() ? window.focusWidget()->objectName().toStdString() : "none");
    // Start may appear, because it was clicked and gets the focus back when the box closes. Any
    // other widget would be a stop on the way.
    for (const QString& name : focused)
        EXPECT_TRUE(name == QStringLiteral("Start") || name == QStringLiteral("PairDistanceAnswer"))
            << "the focus passed through " << QStringList(focused.begin(), focused.end()).join(QStringLiteral(", ")).toStdString();
}

// Accepts the offered name as it stands and then looks for the file on disk, so what is tested is
// the name that the dialog really saves under. The student's own spelling must survive inside the
// file.
TEST_F(Exercises, ResultsAreSavedUnderTheNameTheDialogOffersWhateverTheStudentTyped)
{
    // Quotes would make the dialog read a list of files; the others a USB stick refuses.
    const std::pair<QString, QString> names[] = {
        {QStringLiteral("Иванов 9\"А\""), QStringLiteral("Иванов 9'А', вариант 17.csv")},
        {QStringLiteral("Петрова Анна \"Ф\""), QStringLiteral("Петрова Анна 'Ф', вариант 17.csv")},
        {QStringLiteral("Сидоров: 9*Б?<в>|г"), QStringLiteral("Сидоров_ 9_Б__в__г, вариант 17.csv")},
        {QStringLiteral("Орлова Ю."), QStringLiteral("Орлова Ю., вариант 17.csv")},
    };
    // Characters are replaced one for one. A double quote becomes a single one, and each of : * ?
    // < > | becomes an underscore, so "?<" gives two of them. The dot in «Ю.» stays.
    for (const auto& [name, fileName] : names) {
        SCOPED_TRACE(name.toStdString());
        ExerciseWindow& window = start(name, QStringLiteral("17"), 6);
        give(window, window.session()->current(), rightAnswer(window.session()->current()));
        testing::FileDialogAnswerer dialog{testing::FileDialogAnswerer::AcceptOffered{}};
        QTest::mouseClick(&part<QPushButton>(window, "SaveResults"), Qt::LeftButton);
        ASSERT_EQ(dialog.shown, 1);
        // This also lets the next turn start its run without a question about unsaved answers.
        EXPECT_FALSE(window.hasUnsavedResults());
        // The folder is taken from the dialog, which opened where the window told it to.
        QFile saved(QDir(dialog.openedIn).filePath(fileName));
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly)) << "not found under the offered name: " << fileName.toStdString()
                                                     << "; the folder has "
                                                     << QDir(dialog.openedIn).entryList(QDir::Files).join(QStringLiteral(" | ")).toStdString();
        // CSV doubles a quote inside a quoted field: 9"А" is written as 9""А"", and the field's
        // own quotes go around the whole name.
        QString quoted = name;
        quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        EXPECT_TRUE(QString::fromUtf8(saved.readAll()).contains(QLatin1Char('"') + quoted + QLatin1Char('"')))
            << "the file holds the name as typed";
    }
}

// Gives an answer that is half right, skips the rest and reads the table's model. The expected
// texts come from the same functions that word the answers elsewhere, so the table must not word
// them in its own way.
TEST_F(Exercises, TheResultsTableShowsTheAnswerTheRightAnswerAndHalfPoints)
{
    // Variant 17 asks first what a distance buys: two numbers, one of them right.
    ExerciseWindow& window = start(QStringLiteral("Иванова Анна"), QStringLiteral("17"), int(ExerciseKind::DistancePower));
    const Exercise task = window.session()->current();
    // The half answer below makes sense only for the question that asks for two numbers.
    ASSERT_EQ(task.power, PowerQuestion::WhatItBuys);
    ExerciseAnswer half = rightAnswer(task);
    // One of the two numbers is now wrong by one and the other stays right, which earns 1 point of
    // 2.
    half.corrects += 1;
    give(window, task, half);
    // Runs until the session says it is finished and does not count tasks, since an answer short
    // of full points can bring a similar task. `skipTask` is called directly here, with no
    // answerer for the question that the Skip button asks.
    while (!window.session()->finished())
        window.skipTask(), window.nextTask();
    auto& table = part<QTableView>(window, "Results");
    // Row 0 is the half-right answer, the first of the run.
    const auto cell = [&](int column) { return table.model()->index(0, column).data().toString(); };
    EXPECT_EQ(cell(ResultsModel::Given), QString::fromStdString(answerText(task, half)));
    EXPECT_EQ(cell(ResultsModel::Right), QString::fromStdString(rightAnswerText(task)));
    EXPECT_EQ(cell(ResultsModel::Points), QStringLiteral("1 из 2"));
    EXPECT_EQ(table.model()->index(0, ResultsModel::Right).data(Qt::ToolTipRole).toString(), cell(ResultsModel::Right))
        << "an elided answer is whole in its tooltip";
    // The skipped tasks add nothing, so the run's total is that single point. The maximum is left
    // open.
    EXPECT_TRUE(spoken(window, "Total").contains(QStringLiteral(": 1 из "))) << spoken(window, "Total").toStdString();
    // Each column under its title.
    const QStringList titles = {QStringLiteral("№"), QStringLiteral("Задание"), QStringLiteral("Ответ ученика"),
                                QStringLiteral("Правильный ответ"), QStringLiteral("Время, с"), QStringLiteral("Баллы")};
    // Asserted first, because the loop below goes by the list of titles and would pass over a
    // column added at the end.
    ASSERT_EQ(table.model()->columnCount(), titles.size());
    for (int column = 0; column < titles.size(); ++column)
        EXPECT_EQ(table.model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString(), titles[column])
            << "column " << column;
    // Figures line up on the right, as in a register; words read from the left.
    for (int column = 0; column < ResultsModel::ColumnCount; ++column) {
        const bool figure =
            column == ResultsModel::Number || column == ResultsModel::Seconds || column == ResultsModel::Points;
        // The role holds horizontal and vertical flags together. The mask keeps the horizontal
        // part, so a change in vertical alignment does not matter here.
        const auto alignment = Qt::Alignment(table.model()->index(0, column).data(Qt::TextAlignmentRole).toInt());
        EXPECT_EQ(alignment & Qt::AlignHorizontal_Mask, figure ? Qt::AlignRight : Qt::AlignLeft)
            << table.model()->headerData(column, Qt::Horizontal).toString().toStdString();
    }
}

// Checks which button of the save question each key stands for, by the value the question returns.
TEST(SaveQuestion, ReturnSavesAndEscapeCancels)
{
    QWidget window;
    window.show();
    const std::pair<Qt::Key, QMessageBox::StandardButton> keys[] = {{Qt::Key_Return, QMessageBox::Save},
                                                                    {Qt::Key_Escape, QMessageBox::Cancel}};
    for (const auto& [key, expected] : keys) {
        // Set before the question, because `askToSave` does not return until the box is answered;
        // the timer fires inside the box's own event loop. The key is captured as `key = key`,
        // since C++17 does not let a lambda capture a structured binding by its plain name.
        QTimer::singleShot(50, [key = key] {
            if (QWidget* box = QApplication::activeModalWidget())
                QTest::keyClick(box, key);
        });
        EXPECT_EQ(askToSave(window, QStringLiteral("Задания"), QStringLiteral("Сохранить?")), expected)
            << "key " << QKeySequence(key).toString().toStdString();
    }
}

// Starts a new run over an unsaved answer, chooses to save, and lets the save come to nothing in
// two ways. Both times the old run has to stay. The second case depends on this too: had the first
// one dropped or saved the answer, no question would come up.
TEST_F(Exercises, ASaveCancelledOrFailedKeepsTheAnswersAndTheRun)
{
    QTemporaryDir folder;
    const struct {
        const char* what;
        QString path; // what the file dialog answers; empty: Cancel
        std::size_t messages; // the question, and a failure's message
    } cases[] = {
        {"the file dialog cancelled", QString{}, 1},
        {"the save failing", folder.filePath(QStringLiteral("нет/Иванова Анна, вариант 17.csv")), 2},
    };
    ExerciseWindow& window = start(QStringLiteral("Иванова Анна"), QStringLiteral("17"), 6);
    give(window, window.session()->current(), rightAnswer(window.session()->current()));
    const std::size_t answered = window.session()->records().size();
    // The new run would begin at level 1, so finding level 6 afterwards proves that the old run is
    // still there.
    part<QComboBox>(window, "FirstLevel").setCurrentIndex(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        {
            // "Сохранить" in the question, then the file dialog's answer.
            testing::FileDialogAnswerer choose(c.path);
            // Both answerers stand ready for one click: the question comes first, then the file
            // dialog. If the save fails, its message goes to this answerer as well, which makes
            // two boxes in that case and one when the dialog is cancelled.
            testing::MessageBoxAnswerer save({}, QMessageBox::Save);
            QTest::mouseClick(&part<QPushButton>(window, "Start"), Qt::LeftButton);
            EXPECT_EQ(save.seen.size(), c.messages);
            EXPECT_EQ(choose.shown, 1);
            EXPECT_FALSE(QFileInfo::exists(QDir(choose.openedIn).filePath(QStringLiteral("Иванова Анна, вариант 17.csv"))))
                << "saved under the offered name, not where the dialog was told";
        }
        ASSERT_NE(window.session(), nullptr);
        EXPECT_EQ(window.session()->records().size(), answered) << "the answers were let go though nothing was saved";
        EXPECT_EQ(window.session()->current().level, 6) << "a new run started though nothing was saved";
        EXPECT_TRUE(window.hasUnsavedResults());
    }
}

// Logging out of the desktop with answers not saved: the session waits unless the student was
// asked and let them go; with every answer saved nobody is asked and nothing waits.
TEST(Logout, WaitsForAnswersNotSavedUntilTheStudentLetsThemGo)
{
    // In the third row the student would let the answers go, but no one may ask, so the session
    // waits and the question is not put. Only in the last two rows is the student asked, and there
    // the reply decides.
    const struct {
        bool unsaved;
        bool mayAsk;
        bool letsGo;
        bool waits;
        bool asked;
    } cases[] = {
        {false, true, false, false, false}, {false, false, false, false, false}, {true, false, true, true, false},
        {true, true, false, true, true},    {true, true, true, false, true},
    };
    for (const auto& c : cases) {
        bool asked = false;
        // Whether asking is allowed and the question itself are passed as functions, so the test
        // can see if the question was put. `asked` is made anew for each case.
        const bool waits = logoutWaits(c.unsaved, [&] { return c.mayAsk; }, [&] {
            asked = true;
            return c.letsGo;
        });
        const std::string name = std::string(c.unsaved ? "answers not saved" : "all saved") +
                                 (c.mayAsk ? ", the student may be asked" : ", no one may be asked") +
                                 (c.letsGo ? ", lets them go" : ", keeps them");
        EXPECT_EQ(waits, c.waits) << name;
        EXPECT_EQ(asked, c.asked) << name;
    }
}

// Closes the main window twice with the same unsaved answer, first going back and then letting it
// go. The first answerer ends with its block, so the two do not both reply to the second question.
TEST_F(Exercises, ClosingTheProgramAsksAboutAnswersNotSaved)
{
    ExerciseWindow& window = start(QStringLiteral("Иванова Анна"), QStringLiteral("17"), 6);
    give(window, window.session()->current(), rightAnswer(window.session()->current()));
    {
        testing::MessageBoxAnswerer answerer({}, QMessageBox::Cancel);
        Form1.close();
        ASSERT_EQ(answerer.seen.size(), 1u);
        EXPECT_TRUE(answerer.seen[0].text.contains(QStringLiteral("не сохранены")));
    }
    EXPECT_TRUE(Form1.isVisible()) << "Cancel keeps the program open";
    EXPECT_EQ(window.session()->records().size(), 1u);
    testing::MessageBoxAnswerer answerer({}, QMessageBox::Discard);
    Form1.close();
    EXPECT_FALSE(Form1.isVisible());
}

// Skips a task twice over: the first time the question is answered with No and nothing may change,
// the second time with Yes. The task is kept as a copy, so it can be compared before and after.
TEST_F(Exercises, SkipAsksOnceAndThenShowsTheRightAnswer)
{
    ExerciseWindow& window = openExercises();
    // Before a task, a screen reader finds the task's grid by its name, not an empty table.
    auto& words = part<DotGridView>(window, "TaskWords");
    // The interface belongs to Qt's accessibility cache, so the test does not delete it.
    QAccessibleInterface* spokenGrid = QAccessible::queryAccessibleInterface(&words);
    ASSERT_NE(spokenGrid, nullptr);
    EXPECT_FALSE(spokenGrid->text(QAccessible::Name).isEmpty()) << "the grid has no name before «Начать»";

    // Uses the window opened above, which is why `window` still refers to the right one.
    start(QStringLiteral("Иванова Анна"), QStringLiteral("17"), int(ExerciseKind::DifferingDots));
    const Exercise task = window.session()->current();
    {
        testing::MessageBoxAnswerer no({}, QMessageBox::No);
        QTest::mouseClick(&part<QPushButton>(window, "Skip"), Qt::LeftButton);
        ASSERT_EQ(no.seen.size(), 1u) << "Skip asked nothing";
        EXPECT_EQ(no.seen[0].text, QStringLiteral("Пропустить задание? Баллы за него — 0."));
    }
    EXPECT_TRUE(window.session()->records().empty()) << "skipped although the student went back to the task";
    EXPECT_TRUE(sameQuestion(window.session()->current(), task));

    testing::MessageBoxAnswerer yes({}, QMessageBox::Yes);
    QTest::mouseClick(&part<QPushButton>(window, "Skip"), Qt::LeftButton);
    EXPECT_EQ(yes.seen.size(), 1u) << "Skip asks once";
    ASSERT_EQ(window.session()->records().size(), 1u);
    // A skip is recorded like an answer, with the answer itself left empty. This is what tells it
    // from a wrong answer.
    EXPECT_FALSE(window.session()->records()[0].answer.has_value());
    const QString feedback = spoken(window, "Feedback");
    EXPECT_TRUE(feedback.contains(QStringLiteral("Правильный ответ: ") + QString::fromStdString(rightAnswerText(task))))
        << feedback.toStdString();
    // The differing dots ringed on the answer grid, as the answer that was not given.
    auto& grid = part<DotGridView>(window, "AnswerGrid");
    // Asserted before the first element is read below.
    ASSERT_EQ(grid.matrices().size(), 1u);
    EXPECT_EQ(grid.matrices()[0].marked, task.differing);
    auto& next = part<QPushButton>(window, "Next");
    EXPECT_TRUE(next.isEnabled());
    // Asked of the window and not of the button, because the window may not be active yet after
    // the message box.
    EXPECT_EQ(window.focusWidget(), &next) << "after the question the focus is not on Next";
    // The task is already recorded, so a second skip of it must not be possible.
    EXPECT_FALSE(part<QPushButton>(window, "Skip").isEnabled());
    QTest::mouseClick(&next, Qt::LeftButton);
    EXPECT_FALSE(sameQuestion(window.session()->current(), task));
}

// Answers one task wrong and the next one right, and reads the marks on both lists. The wrong one
// comes first because it brings a similar task, so the second turn meets a decoding task again.
TEST_F(Exercises, ADecodingTaskMarksTheChosenChoicesRightOrWrongInWordsAndColour)
{
    ExerciseWindow& window = start(QStringLiteral("Иванова Анна"), QStringLiteral("17"), int(ExerciseKind::Decoding));
    auto& digits = part<QListWidget>(window, "DecodingAnswer");
    auto& notices = part<QListWidget>(window, "NoticesAnswer");
    struct Case {
        bool right;
        QString chosenEnding;
    };
    for (const Case c : {Case{false, QStringLiteral(" — неверно")}, Case{true, QStringLiteral(" — верно")}}) {
        SCOPED_TRACE(c.right ? "right" : "wrong");
        const Exercise task = window.session()->current();
        ASSERT_EQ(task.kind, ExerciseKind::Decoding);
        const ExerciseAnswer answer = c.right ? rightAnswer(task) : wrongAnswer(task);
        give(window, task, answer);
        // Row 0 of this list is "yes" and row 1 is "no".
        const int noticeRow = answer.notices == 1 ? 0 : 1;
        // Goes through both lists with the same checks: the list, the row the student chose and
        // the right row. For the digits the value of the answer is itself the row, the tie
        // included. In the wrong turn both questions must be answered wrongly, or one of the lists
        // would show a tick.
        for (const auto& [list, chosen, rightRow] :
             {std::tuple{&digits, answer.decodesTo, task.decodesTo}, std::tuple{&notices, noticeRow, task.noticed ? 0 : 1}}) {
            const QString shown = list->item(chosen)->text();
            EXPECT_TRUE(shown.startsWith(c.right ? QStringLiteral("✓ ") : QStringLiteral("✗ "))) << shown.toStdString();
            EXPECT_TRUE(shown.endsWith(c.chosenEnding)) << shown.toStdString();
            // Compares the two parts of the colour and no exact shade: red outweighs green for a
            // wrong choice and does not for a right one.
            EXPECT_EQ(list->item(chosen)->foreground().color().red() > list->item(chosen)->foreground().color().green(), !c.right)
                << "green for right, red for wrong";
            EXPECT_TRUE(list->selectedItems().isEmpty()) << "the chosen item left white on grey";
            // After a right answer the chosen row is the right row, which already has its mark, so
            // there is nothing more to look for.
            if (!c.right)
                EXPECT_EQ(list->item(rightRow)->text(), QStringLiteral("✓ ") +
                                                            (list == &digits ? QString::fromStdString(decodingChoiceText(rightRow))
                                                                             : QString::fromStdString(noticeChoiceText(rightRow == 0))) +
                                                            QStringLiteral(" — правильный ответ"));
            int marked = 0;
            // The dash stands before every ending that is added to a choice. A wrong answer marks
            // two rows, the chosen and the right one; with a right answer they are the same row.
            for (int row = 0; row < list->count(); ++row)
                marked += list->item(row)->text().contains(QStringLiteral(" — "));
            EXPECT_EQ(marked, c.right ? 1 : 2) << "only the chosen and the right choice are marked";
        }
        QTest::mouseClick(&part<QPushButton>(window, "Next"), Qt::LeftButton);
    }
    // The next task's choices read plainly again.
    EXPECT_EQ(digits.item(0)->text(), QString::fromStdString(decodingChoiceText(0)));
}

// Follows an exam from the start form to the teacher's table. Every task is answered wrongly
// except one that is skipped, as these are the cases where practice would explain, show the right
// answer or add a similar task. Until the save none of that may appear, and after it the points
// and right answers must. The saved file is then checked twice, by the engine's functions and in
// the class results window.
TEST_F(Exercises, AnExamShowsNoExplanationNoRightAnswerAndNoPointsUntilItsResultsAreSaved)
{
    ExerciseWindow& window = openExercises();
    auto& setting = part<QLabel>(window, "TaskSetting");
    auto& variant = part<QLineEdit>(window, "Variant");
    variant.setText(QStringLiteral("17"));
    EXPECT_EQ(setting.text(), QStringLiteral("Тренировка"));
    variant.setText(QStringLiteral("К17"));
    EXPECT_EQ(setting.text(), QStringLiteral("Контрольная работа"));
    EXPECT_TRUE(setting.isVisible());

    // The letter is typed small here and large above; both mean an exam, and the texts further
    // down show it large.
    start(QStringLiteral("Иванова Анна"), QStringLiteral("к17"), int(ExerciseKind::Decoding));
    ASSERT_EQ(window.session()->setting(), TaskSetting::Exam);
    variant.setText(QStringLiteral("5"));
    EXPECT_EQ(setting.text(), QStringLiteral("Контрольная работа")) << "the label follows the box, not the tasks on screen";
    // Read before the first answer, so that the number of records at the end can be held against
    // it.
    const int planned = window.session()->plannedTasks();
    bool skipped = false;
    while (!window.session()->finished()) {
        const Exercise task = window.session()->current();
        SCOPED_TRACE("task " + std::to_string(window.session()->taskNumber()));
        EXPECT_FALSE(spoken(window, "TaskText").startsWith(QStringLiteral("Похожее"))) << "an exam gives a similar task";
        EXPECT_FALSE(spoken(window, "Progress").contains(QStringLiteral("баллы:"))) << spoken(window, "Progress").toStdString();
        // The skip is done once, on a Design task, and the flag is checked after the loop, so a
        // run without such a task does not pass unnoticed.
        if (!skipped && task.kind == ExerciseKind::Design) {
            skipped = true;
            testing::MessageBoxAnswerer yes({}, QMessageBox::Yes);
            QTest::mouseClick(&part<QPushButton>(window, "Skip"), Qt::LeftButton);
            EXPECT_EQ(yes.seen.size(), 1u);
            EXPECT_FALSE(spoken(window, "Feedback").contains(QStringLiteral("Правильный ответ"))) << "a skip showed the answer";
            continue;
        }
        const ExerciseAnswer answer = wrongAnswer(task);
        give(window, task, answer);
        const QString feedback = spoken(window, "Feedback");
        EXPECT_EQ(feedback, QStringLiteral("Ответ принят. Баллы, правильные ответы и объяснения — после сохранения результатов."));
        // Looks for the beginning of the explanation, its first 20 characters, which is enough to
        // find it even if the end were cut or worded differently.
        EXPECT_FALSE(feedback.contains(QString::fromStdString(explanationText(task, answer, window.session()->records().back().verdict)).left(20)));
        EXPECT_FALSE(spoken(window, "Progress").contains(QStringLiteral("баллы:"))) << spoken(window, "Progress").toStdString();
        // Marks on the glyphs would give the answer away without a word, so they have to stay
        // empty too.
        for (const DotGridView::Matrix& matrix : part<DotGridView>(window, "TaskWords").matrices())
            EXPECT_EQ(matrix.marked, Glyph{}) << "the glyphs show why the answer is wrong";
        if (task.kind == ExerciseKind::Decoding) {
            // The student still sees what was chosen, marked as their own answer with no
            // judgement.
            const QString chosen = part<QListWidget>(window, "DecodingAnswer").item(answer.decodesTo)->text();
            EXPECT_TRUE(chosen.endsWith(QStringLiteral(" — ваш ответ"))) << chosen.toStdString();
            for (const auto* list : {&part<QListWidget>(window, "DecodingAnswer"), &part<QListWidget>(window, "NoticesAnswer")})
                for (int row = 0; row < list->count(); ++row)
                    EXPECT_FALSE(list->item(row)->text().contains(QStringLiteral("верно"))) << list->item(row)->text().toStdString();
        }
        QTest::mouseClick(&part<QPushButton>(window, "Next"), Qt::LeftButton);
    }
    EXPECT_TRUE(skipped);
    // In practice each wrong answer would have added a similar task. Here the count stays as
    // planned, and the skipped task is counted too.
    EXPECT_EQ(int(window.session()->records().size()), planned) << "wrong answers in an exam brought more tasks";
    auto& table = part<QTableView>(window, "Results");
    // The columns are hidden in the view, and the same table shows them again after the save.
    EXPECT_TRUE(table.isColumnHidden(ResultsModel::Right));
    EXPECT_TRUE(table.isColumnHidden(ResultsModel::Points));
    const QString before = spoken(window, "Total");
    // The total would give points in the form "0 из 8", so the word between the numbers must be
    // missing.
    EXPECT_FALSE(before.contains(QStringLiteral(" из "))) << before.toStdString();
    EXPECT_TRUE(before.contains(QStringLiteral("вариант К17"))) << before.toStdString();

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Иванова Анна, вариант К17.csv"));
    testing::FileDialogAnswerer dialog(path);
    QTest::mouseClick(&part<QPushButton>(window, "SaveResults"), Qt::LeftButton);
    ASSERT_EQ(dialog.shown, 1);
    EXPECT_FALSE(table.isColumnHidden(ResultsModel::Right)) << "the right answers stay hidden after saving";
    EXPECT_FALSE(table.isColumnHidden(ResultsModel::Points));
    const QString after = spoken(window, "Total");
    // Nothing was earned, neither by the wrong answers nor by the skip. The maximum is the number
    // of planned tasks times the points for each, with the noun in the form that the number calls
    // for.
    EXPECT_TRUE(after.contains(QStringLiteral(": 0 из %1").arg(QString::fromStdString(countOf(planned * PointsPerTask, PointsGenitive)))))
        << after.toStdString();
    EXPECT_TRUE(after.contains(QDir::toNativeSeparators(path))) << after.toStdString();
    EXPECT_TRUE(spoken(window, "Progress").contains(QStringLiteral("баллы: 0 из"))) << spoken(window, "Progress").toStdString();

    // The file says it is an exam, and is checked again as the exam ran: no similar tasks.
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const auto content = readResultsFile(saved.readAll().toStdString());
    // The fault is taken out of the variant only when the assertion fails, as the streamed message
    // is not evaluated otherwise. On a good file `std::get` would throw.
    ASSERT_TRUE(std::holds_alternative<ResultsFileContent>(content)) << std::get<ResultsFileFault>(content).fault;
    const StudentResults rechecked = recheckResults("анна.csv", std::get<ResultsFileContent>(content));
    EXPECT_EQ(rechecked.setting, TaskSetting::Exam);
    EXPECT_TRUE(rechecked.problem.empty()) << rechecked.problem;
    // If the file were checked as practice, the wrong answers would call for similar tasks that it
    // does not have.
    EXPECT_EQ(int(rechecked.tasks.size()), planned);
    EXPECT_FALSE(rechecked.editedInFile());

    // The class's results, opened on it as the teacher opens them, find it whole and unedited.
    saved.close();
    Form1.openClassResults({path});
    QWidget* results = nullptr;
    QString row;
    // The window fills its table in its own time, so the row is looked for again and again for up
    // to ten seconds. The search ends at the first row that begins with the student's name.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            // Found by its class name, as its type is not included here. While it is not there
            // yet, the list of tables is empty and the wait goes on.
            results = testing::findWindowOfClass("tochkomer::ClassResultsWindow");
            // A table may have no model yet, which the loop condition checks before asking for
            // rows.
            for (const QTableView* table : results ? results->findChildren<QTableView*>() : QList<QTableView*>{})
                for (int r = 0; table->model() && r < table->model()->rowCount(); ++r)
                    if (table->model()->index(r, 0).data().toString() == QStringLiteral("Иванова Анна")) {
                        QStringList cells;
                        for (int c = 0; c < table->model()->columnCount(); ++c)
                            cells << table->model()->index(r, c).data().toString();
                        // Joined into one text, so the notes can be looked for without knowing
                        // their column.
                        row = cells.join(QLatin1Char('|'));
                        return true;
                    }
            return false;
        },
        10'000))
        << "the class's results do not list the exam's file";
    EXPECT_FALSE(row.contains(QStringLiteral("изменено"))) << row.toStdString();
    EXPECT_FALSE(row.contains(QStringLiteral("не из этого варианта"))) << row.toStdString();
    EXPECT_TRUE(row.startsWith(QStringLiteral("Иванова Анна|К17|"))) << "the class table names the exam's variant as its card does: "
                                                                   << row.toStdString();
}

// The setting's label and an exam's longer lines leave the window its width, in both programs.
TEST_F(Exercises, TheSettingTakesNoWidthOfItsOwn)
{
    // Four combinations of program and setting, since both decide which texts the window has to
    // hold.
    for (const ProgramMode mode : {ProgramMode::Student, ProgramMode::Teacher})
        for (const QString& variant : {QStringLiteral("17"), QStringLiteral("К17")}) {
            SCOPED_TRACE((mode == ProgramMode::Teacher ? "teacher, " : "student, ") + variant.toStdString());
            // Made here directly with its mode and not through the main window, and gone at the
            // end of the turn, so no run is carried over to the next combination.
            ExerciseWindow window(mode);
            part<QLineEdit>(window, "StudentName").setText(QStringLiteral("Иванова Анна"));
            part<QLineEdit>(window, "Variant").setText(variant);
            part<QComboBox>(window, "FirstLevel").setCurrentIndex(int(ExerciseKind::DifferingDots) - 1);
            ASSERT_TRUE(window.startSession());
            // The width is measured with the feedback to a wrong answer in place, an explanation
            // in practice and the longer notice in an exam.
            give(window, window.session()->current(), wrongAnswer(window.session()->current()));
            // The minimum size hint is what the layout needs at the least. A label that did not
            // wrap or shrink would push it past 880.
            EXPECT_LE(window.minimumSizeHint().width(), 880) << "wider than the window's own size";
        }
}

} // namespace
} // namespace tochkomer
