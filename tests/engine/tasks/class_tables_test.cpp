// SPDX-License-Identifier: GPL-3.0-or-later
// The class's workbook: each student's row with the figures and remarks the window shows, the
// tasks by kind with their share right, the hardest tasks and the files not read.
#include "engine/tasks/class_tables.h"
#include "engine/tasks/exercise_texts.h"

#include <gtest/gtest.h>

#include <tuple>

namespace tochkomer {
namespace {

// A student's file with tasks of `variant` by level, serial and points.
StudentResults student(const std::string& name, int variant, std::vector<std::tuple<int, int, int>> tasks, double seconds = 10,
                       TaskSetting setting = TaskSetting::Training)
{
    StudentResults results;
    results.student = name;
    results.file = name + ".csv";
    results.variant = variant;
    results.setting = setting;
    // Every task in the file gets the same time, so a row's seconds are the number of tasks times
    // `seconds`: three tasks at 12.5 make 37.5.
    for (const auto& [level, serial, points] : tasks) {
        RecheckedTask task;
        // The task is made from the generator's variant for the setting, while results.variant
        // keeps the plain number. Two files with variant 17 thus hold different tasks if one is an
        // exam and the other a training.
        task.task = makeExercise(generatorVariant(variant, setting), level, serial);
        task.verdict.points = points;
        task.seconds = seconds;
        results.tasks.push_back(task);
    }
    return results;
}

// A cell of another type gives a marker text instead of throwing, so the comparison fails and
// shows what was found.
std::string text(const TableCell& cell)
{
    const auto* text = std::get_if<std::string>(&cell);
    return text ? *text : "(not a text)";
}

// The fallback lies far outside every expected figure, so an empty or text cell cannot pass for a
// number, least of all for 0.
double number(const TableCell& cell)
{
    const auto* number = std::get_if<double>(&cell);
    return number ? *number : -1e9;
}

TEST(ClassTables, EachStudentsRowHasTheFiguresAndTheRemarksOfThatStudent)
{
    // Points 2, 1 and 0 make 3 of 6, a share of 0.5, for which the grade 3 is expected.
    StudentResults edited = student("Петров Борис", 17, {{1, 0, 2}, {3, 0, 1}, {5, 0, 0}}, 12.5);
    // Only the file's total is marked as edited and no single task is; that alone must bring the
    // remark "изменено в файле".
    edited.totalEditedInFile = true;
    // A refused file has no tasks, yet it keeps its row: zeros for the figures, no grade, and the
    // problem's text as the remark.
    StudentResults refused = student("Сидорова Вера", 9, {});
    refused.problem = "строка 3: строки не из этого варианта";
    // The two spellings of Иванова Анна differ only in case and must count as one student with
    // several files. Variant 17 occurs in three files, but Орлов's is an exam, so only Иванова and
    // Петров are told that another student has their variant.
    const ClassOverview overview = classOverview(
        {edited, student("Иванова Анна", 17, {{1, 0, 2}, {3, 0, 2}}), student("иванова анна", 4, {{1, 0, 0}, {3, 0, 0}}),
         refused, student("Орлов Ян", 17, {{1, 0, 2}, {3, 0, 2}, {5, 0, 1}}, 20, TaskSetting::Exam)},
        {});
    // Rows are expected by name, not in the order the files were given: Петров goes in first and
    // comes out fourth. Where two remarks apply they are joined by "; ", the one about the
    // student's own file first.
    const struct {
        const char* name;
        double variant, tasks, points, outOf, share, seconds;
        double grade; // 0: none
        const char* setting;
        const char* marks;
    } rows[] = {
        {"Иванова Анна", 17, 2, 4, 4, 1.0, 20, 5, "Тренировка", "у ученика несколько файлов; вариант есть у другого ученика"},
        {"иванова анна", 4, 2, 0, 4, 0.0, 20, 2, "Тренировка", "у ученика несколько файлов"},
        {"Орлов Ян", 17, 3, 5, 6, 5.0 / 6, 60, 4, "Контрольная работа", ""},
        {"Петров Борис", 17, 3, 3, 6, 0.5, 37.5, 3, "Тренировка", "изменено в файле; вариант есть у другого ученика"},
        {"Сидорова Вера", 9, 0, 0, 0, 0.0, 0, 0, "Тренировка", "строка 3: строки не из этого варианта"},
    };
    const PlainTable table = studentsTable(overview);
    // The loop indexes both lists together, so a wrong number of rows has to stop the test here.
    ASSERT_EQ(table.rows.size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const auto& row = table.rows[i];
        const auto& expected = rows[i];
        SCOPED_TRACE(expected.name);
        ASSERT_EQ(row.size(), table.columns.size());
        EXPECT_EQ(text(row[0]), expected.name);
        EXPECT_EQ(number(row[1]), expected.variant);
        EXPECT_EQ(number(row[2]), expected.tasks);
        EXPECT_EQ(number(row[3]), expected.points);
        EXPECT_EQ(number(row[4]), expected.outOf);
        EXPECT_DOUBLE_EQ(number(row[5]), expected.share) << "the share of points";
        EXPECT_DOUBLE_EQ(number(row[6]), expected.seconds);
        // No points out of some tasks is still graded, with a 2, but a file without tasks has
        // nothing to grade. Its cell must be empty, since a 0 would read as a grade.
        if (expected.grade > 0)
            EXPECT_EQ(number(row[7]), expected.grade) << "the grade";
        else
            EXPECT_TRUE(std::holds_alternative<std::monostate>(row[7])) << "a grade for a file with no task counted";
        EXPECT_EQ(text(row[8]), expected.setting);
        EXPECT_EQ(text(row[9]), expected.marks);
        EXPECT_EQ(text(row[10]), std::string(expected.name) + ".csv");
    }
}

TEST(ClassTables, TheTasksByKindHaveTheirShareRightAndTheUnreadFilesTheirLine)
{
    // Pairs: 1 right of 3; marking: none met; a code's distance: 2 right of 2.
    const ClassOverview overview = classOverview({student("Иванова Анна", 17, {{1, 0, 2}, {1, 1, 1}, {3, 0, 2}}),
                                                  student("Петров Борис", 17, {{1, 0, 0}, {3, 0, 2}})},
                                                 {{"список.csv", {4, "оборвана"}}, {"5 Б", {0, "папка недоступна"}}});
    // Each kind has its row even when no task of it was met, so the number of rows does not depend
    // on the files.
    const PlainTable kinds = byKindTable(overview);
    ASSERT_EQ(kinds.rows.size(), std::size_t(KindCount));
    const struct {
        ExerciseKind kind;
        double right, half, wrong, skipped, share;
    } expected[] = {
        {ExerciseKind::PairDistance, 1, 1, 1, 0, 1.0 / 3},
        {ExerciseKind::DifferingDots, 0, 0, 0, 0, 0.0},
        {ExerciseKind::SmallCode, 2, 0, 0, 0, 1.0},
    };
    for (const auto& kind : expected) {
        SCOPED_TRACE(kindTitle(kind.kind));
        // The kinds are numbered from 1 and the rows from 0, hence the subtraction.
        const auto& row = kinds.rows[std::size_t(int(kind.kind) - 1)];
        ASSERT_EQ(row.size(), kinds.columns.size());
        EXPECT_EQ(text(row[0]), kindTitle(kind.kind));
        EXPECT_EQ(number(row[1]), kind.right);
        EXPECT_EQ(number(row[2]), kind.half);
        EXPECT_EQ(number(row[3]), kind.wrong);
        EXPECT_EQ(number(row[4]), kind.skipped);
        // A half-right answer does not add to the share: one right, one half and one wrong give
        // 1/3. A kind never met gives 0, not the result of dividing by zero.
        EXPECT_DOUBLE_EQ(number(row[5]), kind.share) << "the share right";
    }

    const std::vector<PlainTable> tables = classTables(overview);
    ASSERT_EQ(tables.size(), 4u);
    const PlainTable& hardest = tables[2];
    // Both students were right on the level 3 task, so it is left out. The pair task of serial 1
    // was half right once, which gives 0 right of 1; that of serial 0 was right once and wrong
    // once, 1 of 2. The lower share comes first.
    ASSERT_EQ(hardest.rows.size(), 2u) << "the two pair tasks not always right";
    EXPECT_EQ(number(hardest.rows[0][0]), 0);
    EXPECT_EQ(number(hardest.rows[0][1]), 1);
    EXPECT_EQ(number(hardest.rows[1][0]), 1);
    EXPECT_EQ(number(hardest.rows[1][1]), 2);
    EXPECT_DOUBLE_EQ(number(hardest.rows[1][2]), 0.5);
    // Both students had this task in variant 17, and the variant is named once, not once for each
    // student.
    EXPECT_EQ(text(hardest.rows[1][4]), "17");
    EXPECT_EQ(text(hardest.rows[1][5]), overview.hardest[1].text);

    const PlainTable& unread = tables[3];
    ASSERT_EQ(unread.rows.size(), 2u);
    // The rows are told apart by name, so the test does not depend on the order in which unread
    // files are listed.
    for (const auto& row : unread.rows) {
        SCOPED_TRACE(text(row[0]));
        if (text(row[0]) == "список.csv") {
            EXPECT_EQ(number(row[1]), 4);
            EXPECT_EQ(text(row[2]), "оборвана");
        } else {
            EXPECT_EQ(text(row[0]), "5 Б");
            EXPECT_TRUE(std::holds_alternative<std::monostate>(row[1])) << "a line given for a whole folder";
            EXPECT_EQ(text(row[2]), "папка недоступна");
        }
    }
}

} // namespace
} // namespace tochkomer
