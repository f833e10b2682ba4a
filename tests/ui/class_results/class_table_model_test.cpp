// SPDX-License-Identifier: GPL-3.0-or-later
// The class table as the window shows it: each student's own figures and remarks, the time as
// minutes and seconds, the names to the left and the numbers to the right, the file a name
// came from, and what each heading explains.
#include "class_results/class_table_model.h"

#include <gtest/gtest.h>

namespace tochkomer {
namespace {

// Builds class results in memory, passes them through classOverview and reads the table model back
// by cell and role, as a view would. The helper here makes one student's results: levels count up
// from FirstLevel in the order of the points, and the total time is split evenly over the tasks.
// An empty points list gives no tasks, so nothing is divided by zero and the seconds passed in are
// dropped. A model is given its overview and grade scale together through setStudents before
// anything is asked of it.
StudentResults student(const std::string& name, int variant, std::vector<int> points, double seconds)
{
    StudentResults results;
    results.student = name;
    results.file = "5а/" + name + ".csv";
    results.variant = variant;
    int level = FirstLevel;
    for (const int each : points) {
        RecheckedTask task;
        task.task = makeExercise(variant, level++, 0);
        task.verdict.points = each;
        task.seconds = seconds / double(points.size());
        results.tasks.push_back(task);
    }
    return results;
}

// A role the model has no value for comes back as an empty string, which is what the checks for a
// missing tooltip rely on.
QString shown(const ClassTableModel& model, int row, int column, int role = Qt::DisplayRole)
{
    return model.data(model.index(row, column), role).toString();
}

TEST(ClassTableModel, EachRowShowsThatStudentsFiguresAndRemarks)
{
    // Three tasks worth up to 2 points each give 3 of 6, so 50 %. The 754.6 seconds round up to
    // 755, shown as 12:35, while 59.4 below rounds down to 0:59.
    StudentResults edited = student("Петров Борис", 17, {2, 1, 0}, 754.6);
    // One edited task out of three is enough to put the remark on the whole row.
    edited.tasks[1].editedInFile = {"баллы"};
    StudentResults refused = student("Сидорова Вера", 9, {}, 0);
    refused.problem = "строка 3: строки не из этого варианта";
    // The students go in unsorted, and two names differ only in case: they count as one student
    // with several files but keep a row each. Variant 17 is shared by two different students, so
    // both get that remark.
    auto overview = std::make_shared<ClassOverview>(
        classOverview({edited, student("Иванова Анна", 17, {2, 2}, 59.4), student("иванова анна", 4, {0, 0}, 61), refused}, {}));
    ClassTableModel model;
    model.setStudents(overview, GradeScale{});
    const struct {
        const char* name;
        const char* variant;
        const char* points;
        const char* percent;
        const char* grade;
        const char* time;
        const char* marks;
    } rows[] = {
        {"Иванова Анна", "17", "4 из 4", "100 %", "5", "0:59", "у ученика несколько файлов; вариант есть у другого ученика"},
        {"иванова анна", "4", "0 из 4", "0 %", "2", "1:01", "у ученика несколько файлов"},
        {"Петров Борис", "17", "3 из 6", "50 %", "3", "12:35", "изменено в файле; вариант есть у другого ученика"},
        {"Сидорова Вера", "9", "0 из 0", "0 %", "—", "0:00", "строка 3: строки не из этого варианта"},
    };
    // Must stop the test on a mismatch, since the loop indexes the expected rows by the model's
    // row count.
    ASSERT_EQ(model.rowCount(), int(std::size(rows)));
    for (int row = 0; row < model.rowCount(); ++row) {
        const auto& expected = rows[row];
        SCOPED_TRACE(expected.name);
        EXPECT_EQ(shown(model, row, ClassTableModel::Student).toStdString(), expected.name);
        EXPECT_EQ(shown(model, row, ClassTableModel::Variant).toStdString(), expected.variant);
        EXPECT_EQ(shown(model, row, ClassTableModel::Points).toStdString(), expected.points);
        EXPECT_EQ(shown(model, row, ClassTableModel::Percent).toStdString(), expected.percent);
        EXPECT_EQ(shown(model, row, ClassTableModel::Grade).toStdString(), expected.grade);
        EXPECT_EQ(shown(model, row, ClassTableModel::Time).toStdString(), expected.time);
        EXPECT_EQ(shown(model, row, ClassTableModel::Marks).toStdString(), expected.marks);
        // Where the row came from, on the name: two files of one name are told apart.
        EXPECT_EQ(shown(model, row, ClassTableModel::Student, Qt::ToolTipRole).toStdString(), "5а/" + std::string(expected.name) + ".csv");
        EXPECT_TRUE(shown(model, row, ClassTableModel::Percent, Qt::ToolTipRole).isEmpty());
    }
}

TEST(ClassTableModel, NamesAndRemarksStandLeftNumbersRightAndOnlyTheGradeExplainsItsScale)
{
    auto overview = std::make_shared<ClassOverview>(classOverview({student("Иванова Анна", 17, {2, 1}, 30)}, {}));
    ClassTableModel model;
    // Differs from the default scale, under which 50 % earned a 3 above, so a tooltip with fixed
    // limits would fail.
    const GradeScale strict{95, 90, 80};
    model.setStudents(overview, strict);
    for (int column = 0; column < ClassTableModel::ColumnCount; ++column) {
        SCOPED_TRACE(model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString().toStdString());
        const bool text = column == ClassTableModel::Student || column == ClassTableModel::Marks;
        const auto alignment = Qt::Alignment(model.data(model.index(0, column), Qt::TextAlignmentRole).toInt());
        // The mask drops any vertical flags. A column with no alignment gives 0, which matches
        // neither side and fails.
        EXPECT_EQ(alignment & Qt::AlignHorizontal_Mask, text ? Qt::AlignLeft : Qt::AlignRight);
        const QString tip = model.headerData(column, Qt::Horizontal, Qt::ToolTipRole).toString();
        if (column == ClassTableModel::Grade)
            EXPECT_EQ(tip, QStringLiteral("Оценка: 5 — от 95 %, 4 — от 90 %, 3 — от 80 %, иначе 2"));
        else
            EXPECT_TRUE(tip.isEmpty()) << "explained as the grade: " << tip.toStdString();
    }
    EXPECT_FALSE(model.headerData(0, Qt::Vertical, Qt::DisplayRole).isValid());
}

} // namespace
} // namespace tochkomer
