// SPDX-License-Identifier: GPL-3.0-or-later
// A student's page: every task in turn with its text, its glyphs to look at (not to edit), what
// the file changed, and why a file's rows were not counted, under the variant as its card names it.
#include "class_results/student_page.h"

#include "board/dot_grid_view.h"
#include "board/task_glyphs.h"
#include "engine/tasks/exercise_results.h"
#include "engine/tasks/exercise_texts.h"

#include <QLabel>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <algorithm>

#include <variant>

namespace tochkomer {
namespace {

// Plays exercise sessions to their end, writes each as results CSV and passes that through
// rechecked(), which parses it and rechecks it into the StudentResults a page is built from. The
// finished page is then read from outside by object name: blocks() gives the plain text of its
// labels, findChildren its glyph views. Expected values are computed from the rechecked tasks
// themselves. If the CSV does not parse, the failed expectation is recorded and std::get then
// throws, which ends the test.
StudentResults rechecked(const std::string& csv)
{
    const auto content = readResultsFile(csv);
    EXPECT_TRUE(std::holds_alternative<ResultsFileContent>(content));
    return recheckResults("анна.csv", std::get<ResultsFileContent>(content));
}

// The labels' text goes through a QTextDocument so that markup drops out and the tests compare the
// words as read. A name no label carries gives an empty list, so callers check the size before
// indexing.
QStringList blocks(const QWidget& page, const char* name)
{
    QStringList texts;
    for (const QLabel* label : page.findChildren<QLabel*>(QString::fromLatin1(name))) {
        QTextDocument text;
        text.setHtml(label->text());
        texts += text.toPlainText();
    }
    return texts;
}

TEST(StudentPage, EveryTaskHasItsBlockAndItsGlyphsInTurnToLookAtNotToEdit)
{
    for (const TaskSetting setting : {TaskSetting::Training, TaskSetting::Exam}) {
        SCOPED_TRACE(settingName(setting));
        ExerciseSession session(17, FirstLevel, setting);
        // Tasks alternate from the first: i = 0 gets an empty answer, i = 1 the right one, so the
        // page is built from both.
        for (int i = 0; !session.finished(); ++i)
            session.answer(i % 2 ? rightAnswer(session.current()) : ExerciseAnswer{}, 5);
        const StudentResults student = rechecked(resultsCsv("Иванова Анна", session));
        ASSERT_TRUE(student.problem.empty()) << student.problem;
        const StudentPage page(student, nullptr);

        const QStringList heading = blocks(page, "StudentHeading");
        ASSERT_EQ(heading.size(), 1);
        EXPECT_TRUE(heading.front().startsWith(QStringLiteral("Иванова Анна, вариант %1: ")
                                                   .arg(QString::fromStdString(variantLabel(17, setting)))))
            << heading.front().toStdString();
        EXPECT_FALSE(heading.front().contains(QStringLiteral("строки не из"))) << "a problem said of a file that has none";

        const QStringList tasks = blocks(page, "StudentTaskText");
        // Must stop the test on a mismatch, since the loop below indexes the labels by task
        // number.
        ASSERT_EQ(tasks.size(), int(student.tasks.size())) << "a block a task";
        std::size_t grids = 0;
        for (std::size_t i = 0; i < student.tasks.size(); ++i) {
            const RecheckedTask& task = student.tasks[i];
            SCOPED_TRACE("task " + std::to_string(i + 1));
            EXPECT_TRUE(tasks[int(i)].startsWith(QStringLiteral("%1. ").arg(i + 1))) << tasks[int(i)].toStdString();
            // The label's words are matched against the task's text with its line breaks and runs
            // of spaces reduced to single spaces.
            EXPECT_TRUE(tasks[int(i)].contains(QString::fromStdString(taskText(task.task)).simplified()))
                << tasks[int(i)].toStdString();
            EXPECT_FALSE(tasks[int(i)].contains(QStringLiteral("Изменено в файле"))) << "an unedited task said to be edited";
            // Adds one at most: a task with glyphs of its own and an answer grid still has a
            // single view.
            grids += !taskMatrices(task.task, true).empty() || answeredOnGrid(task.task);
        }
        const QList<DotGridView*> shown = page.findChildren<DotGridView*>(QStringLiteral("StudentTaskGlyphs"));
        EXPECT_EQ(std::size_t(shown.size()), grids) << "a task's glyphs missing";
        for (const DotGridView* glyphs : shown) {
            EXPECT_EQ(glyphs->focusPolicy(), Qt::NoFocus) << "the glyphs offered for editing on a page that only shows them";
            EXPECT_NE(glyphs->parentWidget(), nullptr) << "glyphs made but not laid out on the page";
            // A screen reader hears what the glyphs show.
            EXPECT_EQ(glyphs->accessibleDescription(), spokenMatrices(glyphs->matrices()));
            // Needed beside the comparison above, which would also hold if both texts were empty.
            EXPECT_FALSE(glyphs->accessibleDescription().isEmpty());
        }
    }
}

// A task answered on a grid shows the student's grid after the task's glyphs; a skipped one has no
// answer to show.
TEST(StudentPage, TheAnswersGridFollowsATaskAnsweredOnOneAndNotASkippedOne)
{
    for (const bool skip : {false, true}) {
        SCOPED_TRACE(skip ? "skipped" : "answered");
        ExerciseSession session(17, FirstLevel);
        while (!session.finished()) {
            // Only grid tasks are skipped; the others are answered right in both runs.
            if (skip && answeredOnGrid(session.current()))
                session.skip(5);
            else
                session.answer(rightAnswer(session.current()), 5);
        }
        const StudentResults student = rechecked(resultsCsv("Иванова Анна", session));
        const StudentPage page(student, nullptr);
        const QList<DotGridView*> shown = page.findChildren<DotGridView*>(QStringLiteral("StudentTaskGlyphs"));
        // The page's glyphs in the tasks' order, one view a task that has any.
        int onGrid = 0, view = 0;
        for (const RecheckedTask& task : student.tasks) {
            const std::size_t own = taskMatrices(task.task, true).size();
            const bool answerShown = answeredOnGrid(task.task) && !task.skipped;
            // Must leave out exactly the tasks that have no view, or every later task is compared
            // with another's glyphs. A skipped grid task without glyphs of its own is one of them.
            if (own == 0 && !answerShown)
                continue;
            ASSERT_LT(view, shown.size()) << "fewer glyph views than tasks with glyphs";
            const DotGridView& glyphs = *shown[view++];
            if (!answeredOnGrid(task.task))
                continue;
            ++onGrid;
            // With two glyphs of its own, a task shows three when answered and two when skipped.
            EXPECT_EQ(glyphs.matrices().size(), own + (skip ? 0 : 1)) << "level " << task.task.level;
        }
        // Without a grid task among the views, the loop would pass having compared nothing.
        EXPECT_GT(onGrid, 0) << "the run has no task answered on a grid";
    }
}

TEST(StudentPage, AnEditedTaskIsMarkedAndRowsOfAnotherVariantSayWhy)
{
    ExerciseSession session(17, FirstLevel);
    while (!session.finished())
        session.answer(rightAnswer(session.current()), 5);
    std::string csv = resultsCsv("Иванова Анна", session);
    // The first task's words rewritten by hand.
    const std::string words = csvField(taskText(session.records().front().task));
    // The search starts at the first line break, so the header row cannot match. The new words
    // bring their own quotes because they replace a whole CSV field.
    csv.replace(csv.find(words, csv.find('\n')), words.size(), "\"Лёгкое задание\"");
    const StudentResults edited = rechecked(csv);
    ASSERT_FALSE(edited.tasks.empty());
    // Shows that the recheck noticed the edit, so a failure below lies with the page.
    ASSERT_FALSE(edited.tasks.front().editedInFile.empty()) << "the test's edit went unseen";
    const QStringList tasks = blocks(StudentPage(edited, nullptr), "StudentTaskText");
    // The second task is the unedited one the mark must not reach.
    ASSERT_GE(tasks.size(), 2);
    EXPECT_TRUE(tasks[0].contains(QStringLiteral("Изменено в файле: задание."))) << tasks[0].toStdString();
    EXPECT_FALSE(tasks[1].contains(QStringLiteral("Изменено в файле"))) << tasks[1].toStdString();

    // Built by hand from the edited results: the page has only to repeat the problem in its
    // heading, whatever produced it.
    StudentResults refused = edited;
    refused.tasks.clear();
    refused.problem = "строка 3: в варианте 17 здесь задание уровня 2: строки не из этого варианта";
    const QStringList heading = blocks(StudentPage(refused, nullptr), "StudentHeading");
    ASSERT_EQ(heading.size(), 1);
    EXPECT_TRUE(heading.front().contains(QString::fromStdString(refused.problem))) << heading.front().toStdString();
}

} // namespace
} // namespace tochkomer
