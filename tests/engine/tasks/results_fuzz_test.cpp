// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/common/random_source.h"
#include "engine/common/utf8_text.h"
#include "engine/tasks/class_results.h"
#include "support/results_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <variant>

namespace tochkomer {
namespace {

// Bytes that matter to the reader: separators, quotes, line ends, digits, decimal marks, and the
// starts of letters well and badly formed.
constexpr unsigned char Telling[] = {',', ';', '"', '\n', '\r', '.', '0', '9', ' ', '\'', '=',
                                     0xD0, 0xC0, 0xE0, 0xED, 0xF4, 0xF5, 0x80, 0xBF, 0xFF, 0x00};

std::string mutated(RandomSource& random, const std::vector<std::string>& files)
{
    std::string bytes = files[random.below(std::uint32_t(files.size()))];
    const auto at = [&](std::size_t size) { return std::size_t(random.below(std::uint32_t(size + 1))); };
    const int changes = random.below(4) == 0 ? 2 + int(random.below(2)) : 1;
    for (int change = 0; change < changes && !bytes.empty(); ++change) {
        switch (random.below(7)) {
        case 0: // bytes changed
            for (int k = 1 + int(random.below(4)); k > 0; --k)
                bytes[std::min(at(bytes.size()), bytes.size() - 1)] =
                    char(random.below(2) ? Telling[random.below(sizeof Telling)] : random.below(256));
            break;
        case 1: // cut short
            bytes.resize(at(bytes.size()));
            break;
        case 2: { // a piece taken out
            const std::size_t from = at(bytes.size());
            bytes.erase(from, at(bytes.size() - from));
            break;
        }
        case 3: { // a piece copied elsewhere
            const std::size_t from = at(bytes.size());
            const std::string piece = bytes.substr(from, at(std::min<std::size_t>(bytes.size() - from, 400)));
            bytes.insert(at(bytes.size()), piece);
            break;
        }
        case 4: { // the start of one file and the end of another
            const std::string& other = files[random.below(std::uint32_t(files.size()))];
            bytes = bytes.substr(0, at(bytes.size())) + other.substr(at(other.size()));
            break;
        }
        case 5: // a long field of digits
            bytes.insert(at(bytes.size()), std::string(1 + random.below(3000), char('0' + random.below(10))));
            break;
        default: // a digit made another, as a student raising a mark would
            for (std::size_t from = at(bytes.size()), k = 0; k < bytes.size(); ++k) {
                char& c = bytes[(from + k) % bytes.size()];
                if (c >= '0' && c <= '9') {
                    c = char('0' + random.below(10));
                    break;
                }
            }
            break;
        }
    }
    return bytes;
}

int linesIn(const std::string& bytes)
{
    const int breaks = int(std::count(bytes.begin(), bytes.end(), '\n'));
    return breaks + (bytes.empty() || bytes.back() == '\n' ? 0 : 1);
}

// Tens of thousands of real files with bytes changed, cut, copied and mixed, from the program's
// own random numbers, so that every run meets the same inputs. Each one is read and checked
// again, or refused with a reason in UTF-8 and a line the file has.
TEST(ResultsFuzz, EveryDamagedFileIsReadAsTheReCheckHasItOrRefusedWithAReason)
{
    const std::string saved = resultsCsv("Иванова Анна", testing::turnsRun(17));
    const std::vector<std::string> files = {
        saved,
        testing::asRussianSpreadsheet(resultsCsv("=Петров, \"Пётр\"", testing::turnsRun(4242))),
        // Files without the version column were written with version 2's tasks.
        testing::asEarlierRussianLocale(resultsCsv("Сидорова Вера", testing::turnsRun(99999, 2))),
    };
    RandomSource random(34);
    int read = 0, refused = 0, checkedRows = 0, marked = 0;
    for (int input = 0; input < 30'000; ++input) {
        const std::string bytes = mutated(random, files);
        const auto result = readResultsFile(bytes);
        if (const auto* fault = std::get_if<ResultsFileFault>(&result)) {
            ++refused;
            ASSERT_EQ(checkUtf8(fault->fault), Utf8Check::Valid) << "input " << input << ": " << fault->fault;
            ASSERT_FALSE(fault->fault.empty()) << "input " << input;
            ASSERT_LT(fault->fault.size(), 600u) << "input " << input << ": " << fault->fault;
            ASSERT_TRUE(fault->line == 0 || (fault->line >= 1 && fault->line <= linesIn(bytes)))
                << "input " << input << ": line " << fault->line << " of " << linesIn(bytes) << ": " << fault->fault;
            continue;
        }
        ++read;
        const ResultsFileContent& content = std::get<ResultsFileContent>(result);
        ASSERT_EQ(checkUtf8(content.student), Utf8Check::Valid) << "input " << input;
        ASSERT_FALSE(studentNameProblem(content.student)) << "input " << input << ": " << content.student;
        ASSERT_FALSE(content.rows.empty()) << "input " << input;
        ASSERT_LE(content.totalSeconds, LongestResultsSeconds) << "input " << input;
        const StudentResults results = recheckResults("", content);
        ASSERT_LE(results.seconds(), LongestResultsSeconds) << "input " << input;
        if (!results.problem.empty())
            continue; // the whole file is marked, none of its points counted
        ASSERT_EQ(results.tasks.size(), content.rows.size()) << "input " << input;
        for (std::size_t i = 0; i < results.tasks.size(); ++i) {
            const RecheckedTask& task = results.tasks[i];
            const int points = task.skipped ? 0 : checkAnswer(task.task, task.answer.value_or(ExerciseAnswer{})).points;
            ASSERT_EQ(task.verdict.points, points) << "input " << input << ", row " << task.line;
            const bool pointsMarked =
                std::find(task.editedInFile.begin(), task.editedInFile.end(), "баллы") != task.editedInFile.end();
            ++checkedRows;
            marked += pointsMarked ? 1 : 0;
            ASSERT_TRUE(content.rows[i].points == points || pointsMarked)
                << "input " << input << ", row " << task.line << ": the file's " << content.rows[i].points
                << " points, the re-check's " << points << ", not marked";
        }
    }
    // The mutations reach both ends, or the loop tests little.
    const std::string counts = std::to_string(read) + " read, " + std::to_string(refused) + " refused, " +
                               std::to_string(checkedRows) + " rows checked, " + std::to_string(marked) + " marked";
    EXPECT_GT(read, 1000) << counts;
    EXPECT_GT(refused, 1000) << counts;
    EXPECT_GT(marked, 20) << counts;
}

} // namespace
} // namespace tochkomer
