// SPDX-License-Identifier: GPL-3.0-or-later
// A student's run saved as a workbook says what its results file says, row by row: a teacher
// may be handed either.
#include "support/results_files.h"

#include "engine/tasks/results_table.h"

#include <gtest/gtest.h>

#include <charconv>
#include <string>
#include <variant>

namespace tochkomer {
namespace {

// The cell as the results file writes it: a number by its digits (the seconds to a tenth), a text
// as it is.
std::string asInFile(const TableCell& cell, std::size_t column)
{
    // A cell holds one of several alternatives, and get_if gives null for the ones it does not
    // hold, so each kind is tried in turn and a blank cell falls through to the end.
    if (const auto* text = std::get_if<std::string>(&cell))
        return *text;
    if (const auto* number = std::get_if<double>(&cell)) {
        // Column 7, counted from 0, is the time. It goes through csvSeconds so that it is rounded
        // just as the file's own figure is; the other numbers are compared as whole numbers.
        if (column == 7)
            return csvSeconds(*number);
        char digits[32];
        // Fixed notation with no decimals turns 17.0 into "17", never "17.0" or an exponent.
        // to_chars writes no terminating zero, so the string is built from the start of the buffer
        // and the end pointer it returns.
        const auto written = std::to_chars(digits, digits + sizeof digits, *number, std::chars_format::fixed, 0);
        return std::string(digits, written.ptr);
    }
    // A blank cell matches an empty field, as the total row needs where it has no value.
    return {};
}

TEST(ResultsTable, TheWorkbookOfARunHasTheRowsAndTheTotalOfItsResultsFile)
{
    for (const TaskSetting setting : {TaskSetting::Training, TaskSetting::Exam}) {
        SCOPED_TRACE(settingName(setting));
        ExerciseSession session(17, FirstLevel, setting);
        // The answers go in threes, right, wrong, then skipped, so each outcome reaches both
        // outputs. The times grow by 1.1 from 3.25 (3.25, 4.35, 5.45) and carry hundredths, which
        // the file rounds away and the table must keep.
        for (int i = 0; !session.finished(); ++i) {
            const double seconds = 3.25 + 1.1 * i;
            if (i % 3 == 2)
                session.skip(seconds);
            else
                session.answer(i % 3 == 0 ? rightAnswer(session.current()) : testing::wrongAnswer(session.current()), seconds);
        }
        const PlainTable table = resultsTable("Иванова Анна", session);
        const auto records = testing::csvRecords(resultsCsv("Иванова Анна", session));
        // The file's records begin with the heading, while the table keeps its titles apart in
        // columns. Table row 0 therefore answers to record 1. The sizes are asserted first because
        // the loops below index both by the same numbers.
        ASSERT_EQ(table.rows.size() + 1, records.size()) << "a row a task and the total, below the heading";
        // The file has one column more. The loops pair columns by equal index, so the extra one
        // has to stay last in the file.
        ASSERT_EQ(table.columns.size() + 1, records.front().size()) << "the file's columns but the tasks' version";
        for (std::size_t column = 0; column < table.columns.size(); ++column)
            EXPECT_EQ(table.columns[column].title, records.front()[column]);
        for (std::size_t row = 0; row < table.rows.size(); ++row)
            for (std::size_t column = 0; column < table.columns.size(); ++column)
                EXPECT_EQ(asInFile(table.rows[row][column], column), records[row + 1][column])
                    << "row " << row + 1 << ", column «" << table.columns[column].title << "»";
        // Numbers a spreadsheet sums: the total's time is the tasks' times to the hundredth.
        double seconds = 0;
        // The sum is taken from the session's own records, not from the table's cells, so a time
        // rounded on its way into the table would show up here.
        for (const ExerciseRecord& record : session.records())
            seconds += record.seconds;
        const auto* total = std::get_if<double>(&table.rows.back()[7]);
        ASSERT_NE(total, nullptr) << "the total time is not a number";
        EXPECT_DOUBLE_EQ(*total, seconds);
    }
}

using testing::turnsRun;

// A cell of another kind gives a marker instead of throwing, so the comparison fails with a
// readable value and the remaining checks still run.
std::string textOf(const TableCell& cell)
{
    const auto* text = std::get_if<std::string>(&cell);
    return text ? *text : "(not a text)";
}

// The fallback lies far outside the numbers expected here, so a text or blank cell cannot pass for
// a zero.
double numberOf(const TableCell& cell)
{
    const auto* number = std::get_if<double>(&cell);
    return number ? *number : -1e9;
}

TEST(ResultsTable, TheWorkbookRowsAreTheCsvFilesRowsAndItsTotalAddsUp)
{
    for (const int variant : {17, 4242}) {
        SCOPED_TRACE("variant " + std::to_string(variant));
        const ExerciseSession run = turnsRun(variant);
        // The file is read back by the program's own reader, so this test compares the table with
        // what the reader understands and not with raw fields.
        const auto read = readResultsFile(resultsCsv("Иванова Анна", run));
        // The fault is streamed only when the assertion fails, which is when the variant holds
        // one; taking it on success would throw.
        ASSERT_TRUE(std::holds_alternative<ResultsFileContent>(read)) << std::get<ResultsFileFault>(read).fault;
        const ResultsFileContent& csv = std::get<ResultsFileContent>(read);
        const PlainTable table = resultsTable("Иванова Анна", run);
        ASSERT_EQ(table.columns.size(), 10u);
        ASSERT_EQ(table.rows.size(), csv.rows.size() + 1) << "a row a task and the total";
        double added = 0;
        for (std::size_t r = 0; r < csv.rows.size(); ++r) {
            SCOPED_TRACE("task " + std::to_string(r + 1));
            const auto& row = table.rows[r];
            const ResultsRow& written = csv.rows[r];
            ASSERT_EQ(row.size(), table.columns.size());
            EXPECT_EQ(textOf(row[0]), "Иванова Анна");
            EXPECT_EQ(numberOf(row[1]), variant);
            EXPECT_EQ(numberOf(row[2]), double(r + 1)) << "the tasks numbered from 1 in turn";
            EXPECT_EQ(numberOf(row[3]), written.level);
            EXPECT_EQ(textOf(row[4]), written.task);
            EXPECT_EQ(textOf(row[5]), written.answer);
            EXPECT_EQ(textOf(row[6]), written.rightAnswer);
            // The file keeps only tenths while the table keeps the full time, so both sides are
            // rounded before they are compared.
            EXPECT_EQ(csvSeconds(numberOf(row[7])), csvSeconds(written.seconds)) << "the time to a tenth, as the CSV has it";
            EXPECT_EQ(numberOf(row[8]), written.points);
            EXPECT_EQ(numberOf(row[9]), written.outOf);
            added += numberOf(row[7]);
        }
        const auto& total = table.rows.back();
        ASSERT_EQ(total.size(), table.columns.size());
        EXPECT_EQ(textOf(total[4]), "Итого");
        // The cell has to be truly blank: a zero or an empty text would be another alternative and
        // fail.
        EXPECT_TRUE(std::holds_alternative<std::monostate>(total[2])) << "the total row has no task number";
        // The unrounded times are added here, with a tolerance for floating-point error. Adding
        // the file's tenths instead could drift from the total by up to 0.05 a task.
        EXPECT_NEAR(numberOf(total[7]), added, 1e-9) << "the total time is not the tasks' times added";
        EXPECT_EQ(csvSeconds(numberOf(total[7])), csvSeconds(csv.totalSeconds));
        EXPECT_EQ(numberOf(total[8]), csv.totalPoints);
        EXPECT_EQ(numberOf(total[9]), csv.totalOutOf);
    }
}

} // namespace
} // namespace tochkomer
