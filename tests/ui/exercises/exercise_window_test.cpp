// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/code_lab_fixture.h"
#include "support/exercise_answers.h"
#include "support/file_dialog_answerer.h"
#include "support/message_box_answerer.h"
#include "support/popup_menu_answerer.h"

#include "desktop/live_label.h"
#include "desktop/save_question.h"
#include "engine/tasks/exercise_texts.h"
#include "exercises/exercise_window.h"
#include "exercises/results_model.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QLabel>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

namespace tochkomer {
namespace {

class Exercises : public testing::CodeLab {
protected:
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
        ExerciseWindow* open = testing::findWindow<ExerciseWindow>();
        ExerciseWindow& window = open ? *open : openExercises();
        part<QLineEdit>(window, "StudentName").setText(name);
        part<QLineEdit>(window, "Variant").setText(variant);
        part<QComboBox>(window, "FirstLevel").setCurrentIndex(level - 1);
        QTest::mouseClick(&part<QPushButton>(window, "Start"), Qt::LeftButton);
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        return window;
    }

    static QString spoken(QWidget& window, const char* name) { return part<LiveLabel>(window, name).plainText(); }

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
        const auto typeNumber = [&](const char* name, int value) {
            auto& box = part<QSpinBox>(window, name);
            box.setFocus();
            box.selectAll();
            QTest::keyClicks(&box, QString::number(value));
        };
        switch (task.kind) {
        case ExerciseKind::PairDistance: typeNumber("PairDistanceAnswer", answer.number); break;
        case ExerciseKind::DifferingDots:
        case ExerciseKind::Design: clickDots(window, answer.dots); break;
        case ExerciseKind::SmallCode: {
            typeNumber("CodeDistanceAnswer", answer.number);
            auto& list = part<QListWidget>(window, "ClosestPairsAnswer");
            for (int row = 0; row < list.count(); ++row) {
                const int pair = list.item(row)->data(Qt::UserRole).toInt();
                const DigitPair asPair{pair / DigitCount, pair % DigitCount};
                if (std::find(answer.pairs.begin(), answer.pairs.end(), asPair) != answer.pairs.end()) {
                    list.setFocus();
                    list.setCurrentRow(row);
                    QTest::keyClick(&list, Qt::Key_Space);
                }
            }
            break;
        }
        case ExerciseKind::DistancePower:
            typeNumber("DetectsAnswer", answer.detects);
            typeNumber("CorrectsAnswer", answer.corrects);
            break;
        case ExerciseKind::Decoding: {
            // Each choice found by what the student reads on it, as a student finds it.
            const auto choose = [](QListWidget& list, const QString& shown) {
                list.setFocus();
                QTest::keyClick(&list, Qt::Key_Home);
                for (int row = 0; row < list.count() && list.currentItem()->text() != shown; ++row)
                    QTest::keyClick(&list, Qt::Key_Right);
                ASSERT_EQ(list.currentItem()->text(), shown) << "no choice reads so";
                if (!list.currentItem()->isSelected())
                    QTest::keyClick(&list, Qt::Key_Space);
            };
            choose(part<QListWidget>(window, "DecodingAnswer"), QString::fromStdString(decodingChoiceText(answer.decodesTo)));
            choose(part<QListWidget>(window, "NoticesAnswer"), QString::fromStdString(noticeChoiceText(answer.notices == 1)));
            break;
        }
        }
        QTest::mouseClick(&part<QPushButton>(window, "Check"), Qt::LeftButton);
    }
};

using testing::wrongAnswer;

TEST_F(Exercises, ItIsReachedByItsShortcutTheBoardsMenuAndTheLabs)
{
    EXPECT_EQ(testing::findWindow<ExerciseWindow>(), nullptr) << "made only when first asked for";
    testing::PopupMenuAnswerer answerer([](QMenu& menu) {
        QAction* tasks = nullptr;
        for (QAction* action : menu.actions())
            if (action->text() == QStringLiteral("Задания…"))
                tasks = action;
        if (tasks)
            menu.setActiveAction(tasks);
        QTest::keyClick(&menu, tasks ? Qt::Key_Return : Qt::Key_Escape);
    });
    QTest::keyClick(&Form1, Qt::Key_F10, Qt::ShiftModifier);
    QTest::qWait(100);
    ExerciseWindow* window = testing::findWindow<ExerciseWindow>();
    ASSERT_NE(window, nullptr) << "the board's menu has no «Задания…»";
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Задания"));
    window->close();

    Form1.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form1));
    CodeLabWindow& lab = openLab();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&lab));
    QTest::keyClick(&lab, Qt::Key_E, Qt::ControlModifier);
    EXPECT_TRUE(window->isVisible()) << "Ctrl+E in the lab";
    EXPECT_EQ(testing::findWindow<ExerciseWindow>(), window) << "one tasks window, made once";

    window->close();
    QStringList offered;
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
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(5, 5), lab.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&lab, &rightClick);
    EXPECT_TRUE(offered.contains(QStringLiteral("Задания…"))) << offered.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(window->isVisible()) << "the lab's menu opens the tasks";
}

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

TEST_F(Exercises, EachKindIsAnsweredCheckedAndExplainedOnItsGlyphs)
{
    for (int level = FirstLevel; level <= LastLevel; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        ExerciseWindow& window = start(QStringLiteral("Иванова Анна"), QStringLiteral("17"), level);
        ASSERT_NE(window.session(), nullptr);
        const Exercise first = window.session()->current();
        EXPECT_EQ(first.level, level);
        EXPECT_EQ(spoken(window, "TaskText"), QString::fromStdString(taskText(first)));
        if (first.kind != ExerciseKind::DistancePower) {
            EXPECT_TRUE(part<DotGridView>(window, "TaskWords").accessibleDescription().contains(QStringLiteral("горят точки")))
                << "a screen reader hears which dots are lit";
        }

        give(window, first, rightAnswer(first));
        EXPECT_TRUE(spoken(window, "Feedback").startsWith(QStringLiteral("Верно."))) << spoken(window, "Feedback").toStdString();
        EXPECT_EQ(window.session()->points(), PointsPerTask);
        EXPECT_TRUE(part<QPushButton>(window, "Next").hasFocus()) << "Return goes on to the next task";
        QTest::keyClick(&part<QPushButton>(window, "Next"), Qt::Key_Return);

        const Exercise second = window.session()->current();
        EXPECT_EQ(second.serial, 1);
        give(window, second, wrongAnswer(second));
        const QString feedback = spoken(window, "Feedback");
        EXPECT_FALSE(feedback.startsWith(QStringLiteral("Верно."))) << feedback.toStdString();
        EXPECT_TRUE(feedback.contains(QStringLiteral("похожее задание"))) << feedback.toStdString();
        EXPECT_LT(window.session()->records().back().verdict.points, PointsPerTask);

        // Why, on the glyphs.
        const auto& words = part<DotGridView>(window, "TaskWords").matrices();
        const auto& answerGrid = part<DotGridView>(window, "AnswerGrid").matrices();
        switch (second.kind) {
        case ExerciseKind::PairDistance:
            EXPECT_EQ(words.at(0).marked, second.differing);
            EXPECT_EQ(words.at(1).marked, second.differing);
            break;
        case ExerciseKind::DifferingDots: {
            const ExerciseVerdict verdict = window.session()->records().back().verdict;
            EXPECT_EQ(answerGrid.at(0).marked, verdict.missed);
            EXPECT_EQ(answerGrid.at(0).changed, verdict.extra);
            EXPECT_NE(verdict.missed, Glyph{});
            EXPECT_NE(verdict.extra, Glyph{});
            break;
        }
        case ExerciseKind::SmallCode:
            EXPECT_NE(std::find_if(words.begin(), words.end(), [](const auto& m) { return m.marked != Glyph{}; }), words.end());
            break;
        case ExerciseKind::DistancePower: break;
        case ExerciseKind::Decoding: {
            Glyph flipped{};
            for (int dot = 0; dot < GlyphDots; ++dot)
                flipped[dot] = second.received[dot] != second.font[second.sentDigit][dot];
            EXPECT_EQ(words.at(0).marked, flipped) << "the flipped dots of the received word";
            EXPECT_EQ(words.at(1 + second.sentDigit).caption,
                      QStringLiteral("%1: %2").arg(second.sentDigit).arg(wordDistance(second.received, second.font[second.sentDigit])));
            break;
        }
        case ExerciseKind::Design:
            EXPECT_EQ(answerGrid.at(0).marked, second.designFlips) << "a way with the fewest flips is shown";
            break;
        }

        QTest::mouseClick(&part<QPushButton>(window, "Next"), Qt::LeftButton);
        EXPECT_TRUE(window.session()->currentIsRepeat());
        EXPECT_EQ(window.session()->current().level, level);
        EXPECT_TRUE(spoken(window, "TaskText").startsWith(QStringLiteral("Похожее задание.")));
        // The next level's run starts over; the answers so far are let go, after a question.
        testing::MessageBoxAnswerer discard({}, QMessageBox::Discard);
        part<QComboBox>(window, "FirstLevel").setCurrentIndex(0);
        QTest::mouseClick(&part<QPushButton>(window, "Start"), Qt::LeftButton);
        EXPECT_EQ(discard.seen.size(), 1u) << "answers not saved are not dropped without asking";
    }
}

TEST_F(Exercises, ADecodingTaskAsksForBothChoicesAndReadsThemAsShown)
{
    // A variant whose first decoding task is a tie, the last choice of the list.
    int variant = FirstVariant;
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
    QTest::keyClick(&digits, Qt::Key_Space);
    QTest::mouseClick(&part<QPushButton>(window, "Check"), Qt::LeftButton);
    EXPECT_TRUE(spoken(window, "Feedback").startsWith(QStringLiteral("Выберите, заметит ли"))) << spoken(window, "Feedback").toStdString();
    EXPECT_TRUE(window.session()->records().empty()) << "checked with the second question open";

    give(window, task, rightAnswer(task));
    ASSERT_EQ(window.session()->records().size(), 1u);
    EXPECT_EQ(window.session()->records().front().verdict.points, PointsPerTask)
        << "the choice that reads as the tie was not taken as the tie";
}

TEST_F(Exercises, TheKeyboardAloneMarksDotsAndAnswers)
{
    ExerciseWindow& window = start(QStringLiteral("Пётр"), QStringLiteral("99999"), 2);
    const Exercise task = window.session()->current();
    auto& grid = part<DotGridView>(window, "AnswerGrid");
    EXPECT_TRUE(grid.hasFocus()) << "the grid takes the keys first";
    // Down the first column and back along the rows: Space marks each differing dot on the way.
    for (int dot = 0; dot < GlyphDots; ++dot) {
        const int row = dot / GlyphColumns, column = dot % GlyphColumns;
        while (grid.cursorDot() / GlyphColumns < row)
            QTest::keyClick(&grid, Qt::Key_Down);
        while (grid.cursorDot() % GlyphColumns < column)
            QTest::keyClick(&grid, Qt::Key_Right);
        while (grid.cursorDot() % GlyphColumns > column)
            QTest::keyClick(&grid, Qt::Key_Left);
        ASSERT_EQ(grid.cursorDot(), dot);
        if (task.differing[dot])
            QTest::keyClick(&grid, Qt::Key_Space);
    }
    QTest::keyClick(&grid, Qt::Key_Return);
    EXPECT_EQ(window.session()->points(), PointsPerTask) << spoken(window, "Feedback").toStdString();
}

TEST_F(Exercises, BadNamesAndVariantsAreRefusedWithAReasonAndLoseNothing)
{
    ExerciseWindow& window = start(QStringLiteral("Иванова Анна"), QStringLiteral("17"), 6);
    give(window, window.session()->current(), rightAnswer(window.session()->current()));
    ASSERT_EQ(window.session()->records().size(), 1u);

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
        testing::MessageBoxAnswerer answerer;
        EXPECT_FALSE(window.startSession());
        ASSERT_EQ(answerer.seen.size(), 1u) << name.toStdString() << " / " << variant.toStdString();
        EXPECT_EQ(answerer.seen[0].icon, QMessageBox::Warning);
        EXPECT_FALSE(answerer.seen[0].text.isEmpty());
        EXPECT_EQ(window.session()->variant(), 17) << "the run goes on";
        EXPECT_EQ(window.session()->records().size(), 1u);
    }
}

TEST_F(Exercises, AFinishedRunIsListedAndSavedAsCsv)
{
    QTemporaryDir folder;
    ExerciseWindow& window = start(QStringLiteral("Иванова Анна"), QStringLiteral("17"), 6);
    give(window, window.session()->current(), rightAnswer(window.session()->current()));
    QTest::mouseClick(&part<QPushButton>(window, "Next"), Qt::LeftButton);
    QTest::mouseClick(&part<QPushButton>(window, "Skip"), Qt::LeftButton);
    ASSERT_TRUE(window.session()->finished());
    auto& table = part<QTableView>(window, "Results");
    EXPECT_TRUE(table.isVisible());
    ASSERT_EQ(table.model()->rowCount(), 2);
    EXPECT_EQ(table.model()->index(1, 2).data().toString(), QStringLiteral("пропущено"));
    EXPECT_TRUE(spoken(window, "Total").contains(QStringLiteral("2 из 4"))) << spoken(window, "Total").toStdString();
    EXPECT_TRUE(window.hasUnsavedResults());

    // A folder that is not there: the student is told, and the answers stay unsaved.
    {
        testing::MessageBoxAnswerer answerer;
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
    EXPECT_EQ(csv.count(QLatin1Char('\n')), 4) << "header, two tasks, total";
    EXPECT_TRUE(csv.contains(QStringLiteral("\"Иванова Анна\",17,2,6,")));
    EXPECT_FALSE(window.hasUnsavedResults());
}

TEST_F(Exercises, ReturnInTheLevelBoxStartsAndEachTaskStartsItsCursorAtTheFirstDot)
{
    ExerciseWindow& window = openExercises();
    part<QLineEdit>(window, "StudentName").setText(QStringLiteral("Иванова Анна"));
    part<QLineEdit>(window, "Variant").setText(QStringLiteral("17"));
    auto& level = part<QComboBox>(window, "FirstLevel");
    level.setCurrentIndex(int(ExerciseKind::DifferingDots) - 1);
    level.setFocus();
    QTest::keyClick(&level, Qt::Key_Return);
    ASSERT_NE(window.session(), nullptr) << "Return in the level box started nothing";
    EXPECT_EQ(window.session()->current().kind, ExerciseKind::DifferingDots);

    auto& grid = part<DotGridView>(window, "AnswerGrid");
    grid.setFocus();
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down})
        QTest::keyClick(&grid, key);
    ASSERT_NE(grid.cursorDot(), 0);
    give(window, window.session()->current(), rightAnswer(window.session()->current()));
    QTest::mouseClick(&part<QPushButton>(window, "Next"), Qt::LeftButton);
    EXPECT_EQ(grid.cursorDot(), 0) << "the next task's cursor stayed where the last one left it";
}

TEST_F(Exercises, AfterTheCheckTheFocusGoesStraightToNext)
{
    ExerciseWindow& window = start(QStringLiteral("Иванова Анна"), QStringLiteral("17"), 1);
    auto& check = part<QPushButton>(window, "Check");
    check.setFocus();
    std::vector<QString> focused;
    const QMetaObject::Connection watch = QObject::connect(qApp, &QApplication::focusChanged, [&](QWidget*, QWidget* now) {
        focused.push_back(now ? now->objectName() : QStringLiteral("(none)"));
    });
    QTest::keyClick(&check, Qt::Key_Space);
    QApplication::processEvents();
    QObject::disconnect(watch);
    ASSERT_FALSE(focused.empty());
    EXPECT_EQ(focused, std::vector<QString>{QStringLiteral("Next")}) << "the focus passed through "
        << QStringList(focused.begin(), focused.end()).join(QStringLiteral(", ")).toStdString();
}

TEST_F(Exercises, AfterLettingAnswersGoTheFocusGoesStraightToTheNewTask)
{
    ExerciseWindow& window = start(QStringLiteral("Иванова Анна"), QStringLiteral("17"), int(ExerciseKind::SmallCode));
    give(window, window.session()->current(), rightAnswer(window.session()->current()));
    part<QListWidget>(window, "ClosestPairsAnswer").setFocus();
    part<QComboBox>(window, "FirstLevel").setCurrentIndex(0);
    std::vector<QString> focused;
    const QMetaObject::Connection watch = QObject::connect(qApp, &QApplication::focusChanged, [&](QWidget*, QWidget* now) {
        if (now && now->window() == &window)
            focused.push_back(now->objectName());
    });
    {
        testing::MessageBoxAnswerer discard({}, QMessageBox::Discard);
        QTest::mouseClick(&part<QPushButton>(window, "Start"), Qt::LeftButton);
        ASSERT_EQ(discard.seen.size(), 1u);
    }
    QApplication::processEvents();
    QObject::disconnect(watch);
    // The window takes the focus back where it is given: in the new task's answer box.
    EXPECT_EQ(window.focusWidget(), &part<QSpinBox>(window, "PairDistanceAnswer"))
        << (window.focusWidget() ? window.focusWidget()->objectName().toStdString() : "none");
    for (const QString& name : focused)
        EXPECT_TRUE(name == QStringLiteral("Start") || name == QStringLiteral("PairDistanceAnswer"))
            << "the focus passed through " << QStringList(focused.begin(), focused.end()).join(QStringLiteral(", ")).toStdString();
}

TEST_F(Exercises, ResultsAreSavedUnderTheNameTheDialogOffersWhateverTheStudentTyped)
{
    // Quotes would make the dialog read a list of files; the others a USB stick refuses.
    const std::pair<QString, QString> names[] = {
        {QStringLiteral("Иванов 9\"А\""), QStringLiteral("Иванов 9'А', вариант 17.csv")},
        {QStringLiteral("Петрова Анна \"Ф\""), QStringLiteral("Петрова Анна 'Ф', вариант 17.csv")},
        {QStringLiteral("Сидоров: 9*Б?<в>|г"), QStringLiteral("Сидоров_ 9_Б__в__г, вариант 17.csv")},
        {QStringLiteral("Орлова Ю."), QStringLiteral("Орлова Ю., вариант 17.csv")},
    };
    for (const auto& [name, fileName] : names) {
        SCOPED_TRACE(name.toStdString());
        ExerciseWindow& window = start(name, QStringLiteral("17"), 6);
        give(window, window.session()->current(), rightAnswer(window.session()->current()));
        testing::FileDialogAnswerer dialog{testing::FileDialogAnswerer::AcceptOffered{}};
        QTest::mouseClick(&part<QPushButton>(window, "SaveResults"), Qt::LeftButton);
        ASSERT_EQ(dialog.shown, 1);
        EXPECT_FALSE(window.hasUnsavedResults());
        QFile saved(QDir(dialog.openedIn).filePath(fileName));
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly)) << "not found under the offered name: " << fileName.toStdString()
                                                     << "; the folder has "
                                                     << QDir(dialog.openedIn).entryList(QDir::Files).join(QStringLiteral(" | ")).toStdString();
        QString quoted = name;
        quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        EXPECT_TRUE(QString::fromUtf8(saved.readAll()).contains(QLatin1Char('"') + quoted + QLatin1Char('"')))
            << "the file holds the name as typed";
    }
}

TEST_F(Exercises, TheResultsTableShowsTheAnswerTheRightAnswerAndHalfPoints)
{
    ExerciseWindow& window = start(QStringLiteral("Иванова Анна"), QStringLiteral("1"), int(ExerciseKind::DistancePower));
    const Exercise task = window.session()->current();
    ASSERT_EQ(task.power, PowerQuestion::WhatItBuys);
    ExerciseAnswer half = rightAnswer(task);
    half.corrects += 1;
    give(window, task, half);
    while (!window.session()->finished())
        window.skipTask(), window.nextTask();
    auto& table = part<QTableView>(window, "Results");
    const auto cell = [&](int column) { return table.model()->index(0, column).data().toString(); };
    EXPECT_EQ(cell(ResultsModel::Given), QString::fromStdString(answerText(task, half)));
    EXPECT_EQ(cell(ResultsModel::Right), QString::fromStdString(rightAnswerText(task)));
    EXPECT_EQ(cell(ResultsModel::Points), QStringLiteral("1 из 2"));
    EXPECT_EQ(table.model()->index(0, ResultsModel::Right).data(Qt::ToolTipRole).toString(), cell(ResultsModel::Right))
        << "an elided answer is whole in its tooltip";
    EXPECT_TRUE(spoken(window, "Total").contains(QStringLiteral(": 1 из "))) << spoken(window, "Total").toStdString();
}

TEST(SaveQuestion, ReturnSavesAndEscapeCancels)
{
    QWidget window;
    window.show();
    const std::pair<Qt::Key, QMessageBox::StandardButton> keys[] = {{Qt::Key_Return, QMessageBox::Save},
                                                                    {Qt::Key_Escape, QMessageBox::Cancel}};
    for (const auto& [key, expected] : keys) {
        QTimer::singleShot(50, [key = key] {
            if (QWidget* box = QApplication::activeModalWidget())
                QTest::keyClick(box, key);
        });
        EXPECT_EQ(askToSave(window, QStringLiteral("Задания"), QStringLiteral("Сохранить?")), expected)
            << "key " << QKeySequence(key).toString().toStdString();
    }
}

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
    part<QComboBox>(window, "FirstLevel").setCurrentIndex(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        {
            // "Сохранить" in the question, then the file dialog's answer.
            testing::FileDialogAnswerer choose(c.path);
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

} // namespace
} // namespace tochkomer
