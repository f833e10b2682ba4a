// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/common/utf8_text.h"
#include "engine/tasks/class_results.h"
#include "engine/tasks/exercise_texts.h"
#include "support/results_files.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>
#include <variant>

namespace tochkomer {
namespace {

using testing::asEarlierRussianLocale;
using testing::asRussianSpreadsheet;
using testing::turnsRun;

// Gives the parsed content, or marks the test failed and gives an empty content. ASSERT macros
// return without a value and so can't be used here; the caller therefore goes on after a fault,
// and its own checks then run on the empty content.
ResultsFileContent read(const std::string& csv)
{
    auto content = readResultsFile(csv);
    if (auto* fault = std::get_if<ResultsFileFault>(&content)) {
        ADD_FAILURE() << "line " << fault->line << ": " << fault->fault;
        return {};
    }
    return std::get<ResultsFileContent>(content);
}

// The file's rows, points and times, as the class window counts them.
void expectSameRun(const ResultsFileContent& read, const ExerciseSession& run)
{
    // The rows are compared after the re-check, not as they stand in the file, so both the reading
    // and the marking must agree with the session.
    const StudentResults results = recheckResults("", read);
    EXPECT_TRUE(results.problem.empty()) << results.problem;
    // The loop indexes both lists by the same i, so a difference in length has to stop here. The
    // ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_EQ(results.tasks.size(), run.records().size());
    for (std::size_t i = 0; i < results.tasks.size(); ++i) {
        SCOPED_TRACE("task " + std::to_string(i + 1));
        EXPECT_EQ(results.tasks[i].verdict.points, run.records()[i].verdict.points);
        // Both times go through csvSeconds, so a difference too small to show in its result does
        // not count as one.
        EXPECT_EQ(csvSeconds(results.tasks[i].seconds), csvSeconds(run.records()[i].seconds));
        // The message is built only when the check fails, that is when the list has an entry, so
        // front() is never called on an empty one.
        EXPECT_TRUE(results.tasks[i].editedInFile.empty()) << results.tasks[i].editedInFile.front();
    }
    EXPECT_FALSE(results.editedInFile());
    EXPECT_EQ(results.points(), run.points());
}

TEST(ResultsReading, TheTasksWindowsFileASpreadsheetsRussianResaveAndAnEarlierRussianLocalesFileReadAlike)
{
    for (const int variant : {17, 4242, 99999}) {
        SCOPED_TRACE("variant " + std::to_string(variant));
        const ExerciseSession run = turnsRun(variant);
        const std::string saved = resultsCsv("Иванова Анна", run);
        // The release that wrote files without the version column made version 2's tasks.
        const ExerciseSession earlierRun = turnsRun(variant, 2);
        // Each file is paired with the session it was written from, since the third holds other
        // tasks than the first two. The sessions are held by reference and must outlive the array.
        const struct {
            const char* what;
            std::string bytes;
            const ExerciseSession& run;
        } files[] = {
            {"as saved", saved, run},
            {"re-saved by a Russian spreadsheet", asRussianSpreadsheet(saved), run},
            {"written under a Russian locale by an earlier version", asEarlierRussianLocale(resultsCsv("Иванова Анна", earlierRun)),
             earlierRun},
        };
        for (const auto& file : files) {
            SCOPED_TRACE(file.what);
            const ResultsFileContent content = read(file.bytes);
            EXPECT_EQ(content.student, "Иванова Анна");
            EXPECT_EQ(content.taskVersion, file.run.taskVersion());
            expectSameRun(content, file.run);
        }
    }
}

TEST(ResultsReading, ANumberNeverGivenIsWrittenSoThatItReadsBack)
{
    for (int level = FirstLevel; level <= LastLevel; ++level)
        for (int serial = 0; serial < 6; ++serial) {
            // The same variant and serials are used at each level, so a failure comes back on
            // every run.
            const Exercise task = makeExercise(31, level, serial);
            const std::string text = answerText(task, ExerciseAnswer{});
            SCOPED_TRACE(text);
            EXPECT_EQ(text.find("-1"), std::string::npos);
            // The way back is checked by text and by points, not by comparing the answers
            // themselves: two answers that print and score alike pass as the same.
            const auto back = answerFromText(task, text);
            ASSERT_TRUE(back.has_value()) << "not read back";
            EXPECT_EQ(answerText(task, *back), text);
            EXPECT_EQ(checkAnswer(task, *back).points, checkAnswer(task, ExerciseAnswer{}).points);
            EXPECT_EQ(explanationText(task, ExerciseAnswer{}, checkAnswer(task, ExerciseAnswer{})).find("-1"),
                      std::string::npos);
        }
}

// The run's file with the field `column` of its row `row` (0 the header) made `to`.
std::string withField(const ExerciseSession& run, std::size_t row, std::size_t column, const std::string& to)
{
    auto records = testing::csvRecords(resultsCsv("Иванова Анна", run));
    records[row][column] = to;
    std::string csv;
    for (const auto& record : records) {
        // Each field is passed through quotedField again, so that a comma or a quote in the new
        // value does not split it into more fields.
        for (std::size_t i = 0; i < record.size(); ++i)
            csv += (i ? "," : "") + testing::quotedField(record[i]);
        csv += "\n";
    }
    return csv;
}

TEST(ResultsReading, AFileNoLessonMakesIsRefusedSayingWhatWasFound)
{
    const ExerciseSession run = turnsRun(17);
    const std::string saved = resultsCsv("Иванова Анна", run);
    const std::size_t tasks = run.records().size(), totalRow = tasks + 1;
    std::string longDay = saved;
    {
        // Every task under a day, the whole run over one.
        auto records = testing::csvRecords(saved);
        longDay.clear();
        for (std::size_t r = 0; r < records.size(); ++r) {
            // One time of 40000 seconds is under the 86400 of a day, but three make 120000. The
            // total's own field stays as saved, so the refusal must come from adding up the tasks.
            if (r > 0 && r < totalRow)
                records[r][7] = "40000.0";
            for (std::size_t i = 0; i < records[r].size(); ++i)
                longDay += (i ? "," : "") + testing::quotedField(records[r][i]);
            longDay += "\n";
        }
    }
    const std::string header = saved.substr(0, saved.find('\n') + 1);
    const struct {
        const char* what;
        std::string bytes;
        // Counted from 1; 0 is expected where the fault belongs to the file as a whole, as with
        // empty input or bad encoding.
        int line;
        // Only a part of the message, so the wording around it may change without breaking the
        // test.
        const char* says;
    } cases[] = {
        {"an empty file", "", 0, "файл пуст"},
        {"a byte-order mark alone", "\xEF\xBB\xBF", 0, "файл пуст"},
        {"blank lines", "\r\n  \n\n", 0, "файл пуст"},
        {"an overlong slash in the name", withField(run, 1, 0, "Иванова\xC0\xAF"), 0, "не в кодировке UTF-8"},
        {"an overlong three-byte letter", withField(run, 1, 0, "Иванова\xE0\x80\xAF"), 0, "не в кодировке UTF-8"},
        {"a surrogate", withField(run, 1, 0, "Иванова\xED\xA0\x80"), 0, "не в кодировке UTF-8"},
        {"a code point above U+10FFFF", withField(run, 1, 0, "Иванова\xF4\x90\x80\x80"), 0, "не в кодировке UTF-8"},
        {"a time of ten thousand million seconds", withField(run, 2, 7, "9999999999"), 3, "больше суток"},
        {"a negative time", withField(run, 2, 7, "-5.0"), 3, "должны быть числами"},
        {"a time that is not a number", withField(run, 2, 7, "nan"), 3, "должны быть числами"},
        {"a total over a day", withField(run, totalRow, 7, "86400.1"), int(totalRow) + 1, "больше суток"},
        {"tasks over a day together", longDay, int(totalRow) + 1, "всех заданий вместе — больше суток"},
        {"a row of one field", header + "\"Иванова Анна\"\n", 2, "в строке 1\u00A0поле вместо 11"},
        {"a row of two fields", header + "\"Иванова Анна\",17\n", 2, "в строке 2\u00A0поля вместо 11"},
        {"a newer version's tasks", withField(run, 1, 10, std::to_string(TaskVersion + 1)), 2, "более новой версией"},
        {"a version that is not a number", withField(run, 1, 10, "два"), 2, "«два» — не номер"},
        {"another program's file with semicolons", "Фамилия;Оценка\r\nИванов;5\r\n", 1, "первое поле — «Фамилия»"},
        {"a column moved", withField(run, 0, 7, "Баллы"), 1, "на его месте «Баллы»"},
        {"a column added after the last", saved.substr(0, header.size() - 1) + ",Оценка\n" + saved.substr(header.size()), 1,
         "лишние столбцы после «Версия заданий»: «Оценка»"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto read = readResultsFile(c.bytes);
        // The pointer looks into `read`, which must stay alive while the fault is used.
        const auto* fault = std::get_if<ResultsFileFault>(&read);
        ASSERT_NE(fault, nullptr) << "read as a results file";
        EXPECT_NE(fault->fault.find(c.says), std::string::npos) << "line " << fault->line << ": " << fault->fault;
        EXPECT_EQ(fault->line, c.line) << fault->fault;
        EXPECT_EQ(checkUtf8(fault->fault), Utf8Check::Valid) << fault->fault;
    }
}

TEST(ResultsReading, TasksTakingADayTogetherToTheTenthAreRead)
{
    // A day is the longest a file may give; the first task takes what the others leave of it.
    const ExerciseSession run = turnsRun(17);
    auto records = testing::csvRecords(resultsCsv("Иванова Анна", run));
    const std::size_t totalRow = records.size() - 1;
    // Whole tenths add up exactly, while tenths held as doubles would gather rounding errors and
    // could miss the limit by a hair.
    long othersTenths = 0;
    // Starts at 2 to leave out the header and the first task, whose time is worked out below, and
    // stops before the total.
    for (std::size_t r = 2; r < totalRow; ++r) {
        const std::string& time = records[r][7];
        double seconds = 0;
        std::from_chars(time.data(), time.data() + time.size(), seconds);
        // Rounds to the nearest tenth, since the product may fall just under the whole number,
        // where a plain cast would lose one.
        othersTenths += std::lround(seconds * 10);
    }
    const long dayTenths = std::lround(LongestResultsSeconds * 10);
    // With a day of 864000 tenths and 1234 taken by the others, 862766 are left, written as
    // 86276.6. The others must take less than a day, or the remainder would turn negative.
    records[1][7] = std::to_string((dayTenths - othersTenths) / 10) + "." + std::to_string((dayTenths - othersTenths) % 10);
    records[totalRow][7] = std::to_string(dayTenths / 10) + ".0";
    std::string csv;
    for (const auto& record : records) {
        for (std::size_t i = 0; i < record.size(); ++i)
            csv += (i ? "," : "") + testing::quotedField(record[i]);
        csv += "\n";
    }
    const ResultsFileContent content = read(csv);
    // Compared exactly: a sum that drifted even slightly from the limit would fail here, or be
    // refused as over a day.
    EXPECT_EQ(content.totalSeconds, LongestResultsSeconds) << "a run of a day is not one of more";
}

// The quote is expected to hold 20 characters, not 20 bytes: seven Cyrillic letters and 13 x in
// the second case. In the third, the 20th character takes bytes 20 and 21, so a cut at 20 bytes
// would split it.
TEST(ResultsReading, AReasonQuotesOnlyTheStartOfAFieldCutBetweenLetters)
{
    const ExerciseSession run = turnsRun(17);
    const struct {
        const char* what;
        std::string field;
        std::size_t column;
        std::string quote;
    } cases[] = {
        {"a variant of a hundred thousand digits", std::string(100'000, '7'), 1, "«" + std::string(20, '7') + "…»"},
        {"a level of Cyrillic letters", "уровень" + std::string(40, 'x'), 3, "«уровеньxxxxxxxxxxxxx…»"},
        {"a number cut inside a letter", std::string(19, '1') + "\xD0\x96\xD0\x96", 2, "«" + std::string(19, '1') + "Ж…»"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto read = readResultsFile(withField(run, 2, c.column, c.field));
        const auto* fault = std::get_if<ResultsFileFault>(&read);
        ASSERT_NE(fault, nullptr) << "read as a results file";
        EXPECT_NE(fault->fault.find(c.quote), std::string::npos) << fault->fault;
        // Holds for the field of a hundred thousand digits too, so the message can't carry the
        // whole field anywhere besides the quote.
        EXPECT_LT(fault->fault.size(), 400u) << fault->fault;
        // Half of a two-byte letter left before the ellipsis would be caught here.
        EXPECT_EQ(checkUtf8(fault->fault), Utf8Check::Valid) << fault->fault;
    }
}

} // namespace
} // namespace tochkomer
