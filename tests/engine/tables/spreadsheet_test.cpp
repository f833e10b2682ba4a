// SPDX-License-Identifier: GPL-3.0-or-later
// Tables for a spreadsheet: a workbook read back as a spreadsheet reads it, every number a number
// and every text a text; a CSV in a Russian spreadsheet's convention read back with its numbers.
#include "support/workbook_cells.h"

#include "engine/tables/spreadsheet_csv.h"
#include "engine/tables/xlsx_workbook.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <locale.h>
#include <unistd.h>

namespace tochkomer {
namespace {

using testing::jsonText;
using testing::readWorkbook;

// One sample table feeds both halves: it is saved as a workbook and read back through
// readWorkbook, and written as CSV and read back by the small reader and number parser below. Its
// cells are the awkward ones: a text that looks like a formula, a name with a semicolon and
// quotes, a very small number and an empty cell. The workbook tests share a fixture that gives
// each a fresh folder to write in. One of them runs under another locale and must put the old one
// back before it checks the result.
PlainTable sample()
{
    // Cells follow the columns by position; a share is kept as a fraction, so 0.125 stands for
    // 12.5 %.
    return {"Проба",
            {{"Ученик", ColumnType::Text},
             {"Вариант", ColumnType::Integer},
             {"Время (с)", ColumnType::Number},
             {"Доля", ColumnType::Share}},
            {{std::string("Иванова Анна"), 17.0, 12.5, 0.125},
             {std::string("=1+1"), 99999.0, 0.000000000001414781951, 1.0},
             {std::string("Смит; \"Джон\""), {}, 10000000.0, 0.07}}};
}

// GoogleTest builds and destroys this object around each test, also after a failed ASSERT, which
// only returns from the test's body. The process number in the name keeps test programs running
// side by side out of each other's folder.
class Workbooks : public ::testing::Test {
protected:
    Workbooks() : dir(std::filesystem::temp_directory_path() / ("tochkomer-tables-" + std::to_string(::getpid())))
    {
        std::filesystem::create_directories(dir);
    }
    ~Workbooks() override { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
};

TEST_F(Workbooks, EveryNumberReadsBackAsANumberInItsFormatAndEveryTextAsText)
{
    const std::string path = (dir / "проба.xlsx").string();
    // Colon and brackets are not allowed in a sheet's name and become «_»; the rest is cut at 31
    // letters, not bytes.
    PlainTable second{"Очень длинное имя листа: [больше] тридцати одной буквы", {{"Цифра", ColumnType::Integer}}, {{3.0}}};
    ASSERT_EQ(saveWorkbook(path, {sample(), second}), "");
    const auto book = readWorkbook(path);
    ASSERT_EQ(book.failure, "");
    ASSERT_EQ(book.sheetNames.size(), 2u);
    EXPECT_EQ(book.sheetNames[0], "Проба");
    EXPECT_EQ(book.sheetNames[1], "Очень длинное имя листа_ _больш") << "31 letters, none a workbook forbids";
    const auto& sheet = book.sheets.at("Проба");
    EXPECT_EQ(sheet.frozen, "A2") << "the header row is frozen";

    const struct {
        int row, column;
        const char* type;
        const char* format;
        std::string value;
    } cells[] = {
        {1, 1, "s", "General", jsonText("Ученик")},
        {1, 4, "s", "General", jsonText("Доля")},
        {2, 1, "s", "General", jsonText("Иванова Анна")},
        {2, 2, "n", "0", "17"},
        {2, 3, "n", "General", "12.5"},
        {2, 4, "n", "0.00%", "0.125"},
        {3, 1, "s", "General", jsonText("=1+1")}, // a text, never a formula
        {3, 2, "n", "0", "99999"},
        {3, 3, "n", "General", "1.414781951e-12"},
        {3, 4, "n", "0.00%", "1"},
        {4, 1, "s", "General", jsonText("Смит; \"Джон\"")},
        {4, 3, "n", "General", "10000000"},
        {4, 4, "n", "0.00%", "0.07"},
    };
    for (const auto& c : cells) {
        SCOPED_TRACE("row " + std::to_string(c.row) + ", column " + std::to_string(c.column));
        // at() below would throw on a missing cell, so the cell is looked for first.
        ASSERT_TRUE(sheet.cells.count({c.row, c.column})) << "the cell is empty";
        const auto& cell = sheet.cells.at({c.row, c.column});
        EXPECT_EQ(cell.type, c.type);
        EXPECT_EQ(cell.format, c.format);
        if (std::string(c.type) == "n") {
            // Numbers are compared by value, so the file may spell them its own way.
            EXPECT_DOUBLE_EQ(testing::numberIn(cell.value), testing::numberIn(c.value));
        } else {
            EXPECT_EQ(cell.value, c.value);
        }
    }
    EXPECT_FALSE(sheet.cells.count({4, 2})) << "an empty cell stays empty";
    // Columns as wide as their longest cell: the names' column wider than the variants'.
    ASSERT_TRUE(sheet.widths.count("A") && sheet.widths.count("B"));
    // The longest names have 12 letters, so that is the least width.
    EXPECT_GE(sheet.widths.at("A"), 12.0);
    EXPECT_GT(sheet.widths.at("A"), sheet.widths.at("B"));
}

TEST_F(Workbooks, AreTheSameUnderALocaleOfDecimalCommas)
{
    // The program runs under the user's locale, which Qt sets for the C library too.
    ASSERT_EQ(setenv("LOCPATH", TOCHKOMER_TEST_LOCALES, 1), 0);
    const locale_t russian = newlocale(LC_ALL_MASK, "ru_RU.UTF-8", locale_t(nullptr));
    ASSERT_NE(russian, locale_t(nullptr)) << "the tests' Russian locale was not generated in " << TOCHKOMER_TEST_LOCALES;
    // uselocale switches this thread alone. Plain C formatting would write the sample's 12.5 as
    // «12,5» here, which a workbook's XML does not take as a number.
    const locale_t before = uselocale(russian);
    char shown[16];
    std::snprintf(shown, sizeof shown, "%.1f", 0.5);
    const std::string path = (dir / "под локалью.xlsx").string();
    const std::string error = saveWorkbook(path, {sample()});
    // Given back before the results are checked, since a failed ASSERT leaves the function at
    // once; the locale may be freed only when it is no longer in use.
    uselocale(before);
    freelocale(russian);
    // Without this the test could pass under a locale with a decimal point and prove nothing.
    EXPECT_STREQ(shown, "0,5") << "not a locale of decimal commas";
    ASSERT_EQ(error, "");
    EXPECT_EQ(uselocale(locale_t(nullptr)), before) << "the thread's locale is not given back";
    const auto book = readWorkbook(path);
    ASSERT_EQ(book.failure, "") << "a spreadsheet cannot read the workbook";
    const auto& cell = book.sheets.at("Проба").cells.at({2, 3});
    EXPECT_EQ(cell.type, "n");
    EXPECT_DOUBLE_EQ(testing::numberIn(cell.value), 12.5);
}

TEST_F(Workbooks, AreWrittenWholeOrNotAtAll)
{
    const auto target = dir / "итоги.xlsx";
    { std::ofstream(target) << "before"; }
    // A second sheet of the same name fails the workbook: the old file stays as it was.
    EXPECT_NE(saveWorkbook(target.string(), {sample(), sample()}), "");
    std::ifstream kept(target);
    std::string text((std::istreambuf_iterator<char>(kept)), {});
    EXPECT_EQ(text, "before");
    EXPECT_NE(saveWorkbook((dir / "нет" / "итоги.xlsx").string(), {sample()}), "") << "a folder that does not exist";
    // Both failed saves must leave no half-written file behind, so the old one is alone in the
    // folder.
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        EXPECT_EQ(entry.path().filename(), target.filename()) << "left behind: " << entry.path();
}

// A CSV field list, read as a Russian spreadsheet reads it: semicolons, quoted fields.
std::vector<std::vector<std::string>> readSemicolonCsv(const std::string& text)
{
    // Starts with one open row, and a break outside quotes opens the next. The last break
    // therefore leaves an empty row, dropped at the end; a text without a final break would lose
    // its last row there.
    std::vector<std::vector<std::string>> rows(1);
    std::string field;
    bool quoted = false, wasQuoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // Inside quotes a doubled quote is one quote and the pair is passed together; a single
            // one closes the quoted part.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"')
                field += text[++i];
            else if (c == '"')
                quoted = false;
            else
                field += c;
        } else if (c == '"') {
            quoted = wasQuoted = true;
        } else if (c == ';' || c == '\n') {
            rows.back().push_back(field);
            field.clear();
            if (c == '\n')
                rows.emplace_back();
        } else if (c != '\r') {
            field += c;
        }
    }
    rows.pop_back();
    return rows;
}

// A number as a Russian spreadsheet takes it: a decimal comma, a share with its per cent sign.
double russianNumber(std::string text)
{
    // «12,5%» loses its sign, becomes 12.5 and is divided by 100. NAN fails any EXPECT_NEAR, as it
    // is within no distance of a number.
    const bool percent = !text.empty() && text.back() == '%';
    if (percent)
        text.pop_back();
    for (char& c : text) {
        if (c == '.')
            return NAN; // a decimal point is not a number to it
        if (c == ',')
            c = '.';
    }
    const double value = testing::numberIn(text);
    return percent ? value / 100 : value;
}

TEST(SpreadsheetCsv, IsReadBackWithItsNumbers)
{
    const PlainTable table = sample();
    const std::string csv = spreadsheetCsv(table);
    ASSERT_EQ(csv.rfind("\xEF\xBB\xBF", 0), 0u) << "UTF-8 with a byte-order mark";
    const auto rows = readSemicolonCsv(csv.substr(3));
    ASSERT_EQ(rows.size(), 1 + table.rows.size());
    EXPECT_EQ(rows[0], (std::vector<std::string>{"Ученик", "Вариант", "Время (с)", "Доля"}));
    for (std::size_t r = 0; r < table.rows.size(); ++r)
        for (std::size_t c = 0; c < table.columns.size(); ++c) {
            SCOPED_TRACE("row " + std::to_string(r) + ", column " + std::to_string(c) + ": " + rows[r + 1][c]);
            ASSERT_EQ(rows[r + 1].size(), table.columns.size());
            const TableCell& cell = table.rows[r][c];
            if (const auto* number = std::get_if<double>(&cell)) {
                // Dividing a percentage by 100 can change the last bit, so the tolerance is
                // relative to the number.
                EXPECT_NEAR(russianNumber(rows[r + 1][c]), *number, 1e-14 * std::abs(*number));
            } else if (const auto* text = std::get_if<std::string>(&cell)) {
                EXPECT_EQ(rows[r + 1][c], text->front() == '=' ? "'" + *text : *text) << "a formula's sign guarded";
            } else {
                EXPECT_EQ(rows[r + 1][c], "");
            }
        }
}

TEST(SpreadsheetCsv, WritesNumbersAsARussianSpreadsheetReadsThem)
{
    // 0.07 * 100 is a little more than 7 in binary and must be shown as 7, while the very small
    // value keeps its ten digits without an exponent.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0, "0"},        {17, "17"},           {12.5, "12,5"},          {-2.5, "-2,5"},
        {0.0125, "0,0125"}, {1e7, "10000000"}, {0.07 * 100, "7"},       {1.414781951e-12, "0,000000000001414781951"},
        {123456789012.5, "123456789012,5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(spreadsheetNumber(c.value), c.text) << c.value;
}

} // namespace
} // namespace tochkomer
