// SPDX-License-Identifier: GPL-3.0-or-later
// The workbook a run is saved as says what its CSV file says: a teacher may be given either.
#include "engine/tasks/results_table.h"

#include "support/results_files.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace tochkomer {
namespace {

using testing::turnsRun;

std::string textOf(const TableCell& cell)
{
    const auto* text = std::get_if<std::string>(&cell);
    return text ? *text : "(not a text)";
}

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
        const auto read = readResultsFile(resultsCsv("Иванова Анна", run));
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
            EXPECT_EQ(csvSeconds(numberOf(row[7])), csvSeconds(written.seconds)) << "the time to a tenth, as the CSV has it";
            EXPECT_EQ(numberOf(row[8]), written.points);
            EXPECT_EQ(numberOf(row[9]), written.outOf);
            added += numberOf(row[7]);
        }
        const auto& total = table.rows.back();
        ASSERT_EQ(total.size(), table.columns.size());
        EXPECT_EQ(textOf(total[4]), "Итого");
        EXPECT_TRUE(std::holds_alternative<std::monostate>(total[2])) << "the total row has no task number";
        EXPECT_NEAR(numberOf(total[7]), added, 1e-9) << "the total time is not the tasks' times added";
        EXPECT_EQ(csvSeconds(numberOf(total[7])), csvSeconds(csv.totalSeconds));
        EXPECT_EQ(numberOf(total[8]), csv.totalPoints);
        EXPECT_EQ(numberOf(total[9]), csv.totalOutOf);
    }
}

} // namespace
} // namespace tochkomer
