// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/tables/xlsx_workbook.h"

#include "engine/tables/spreadsheet_csv.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <locale.h>

namespace tochkomer {

namespace {

// Writes tables through libxlsxwriter into a workbook file. saveWorkbook switches the thread to
// the C locale, opens the book under a temporary name, creates one set of formats shared by all
// sheets and passes the tables in order to writeSheet. The first error stops further sheets, yet
// the book is still closed before the temporary file is either removed or renamed.
constexpr double WidestColumn = 60; // characters; a longer text runs on past its cell

// The letters of a UTF-8 text: its bytes that do not continue a letter.
std::size_t letters(const std::string& text)
{
    return std::size_t(std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Estimates a cell's width in characters. A share gets a fixed 8, since its format always shows
// two decimals: 100.00% takes 7.
std::size_t shownLength(const TableCell& cell, ColumnType type)
{
    if (const auto* text = std::get_if<std::string>(&cell))
        return letters(*text);
    if (const auto* number = std::get_if<double>(&cell))
        return type == ColumnType::Share ? 8 : std::min<std::size_t>(spreadsheetNumber(*number).size(), 16);
    return 0;
}

// The workbook owns these formats, so the pointers hold only until workbook_close.
struct Formats {
    lxw_format* header;
    lxw_format* text;
    lxw_format* integer;
    lxw_format* number;
    lxw_format* share;
    lxw_format* of(ColumnType type) const
    {
        switch (type) {
        case ColumnType::Integer: return integer;
        case ColumnType::Number: return number;
        case ColumnType::Share: return share;
        case ColumnType::Text: break;
        }
        return text;
    }
};

Formats addFormats(lxw_workbook* book)
{
    Formats formats{workbook_add_format(book), workbook_add_format(book), workbook_add_format(book),
                    workbook_add_format(book), workbook_add_format(book)};
    format_set_bold(formats.header);
    format_set_text_wrap(formats.header);
    format_set_align(formats.header, LXW_ALIGN_VERTICAL_TOP);
    format_set_align(formats.text, LXW_ALIGN_VERTICAL_TOP);
    format_set_num_format(formats.integer, "0");
    format_set_num_format(formats.number, "General");
    format_set_num_format(formats.share, "0.00%");
    return formats;
}

lxw_error writeSheet(lxw_workbook* book, const Formats& formats, const PlainTable& table, const std::string& name)
{
    // Null comes back for a name the library refuses, such as one already taken: "a/b" and "a:b"
    // both become "a_b" in sheetName, and the second sheet fails.
    lxw_worksheet* sheet = workbook_add_worksheet(book, name.c_str());
    if (!sheet)
        return LXW_ERROR_SHEETNAME_ALREADY_USED;
    for (std::size_t c = 0; c < table.columns.size(); ++c) {
        const TableColumn& column = table.columns[c];
        const auto col = lxw_col_t(c);
        if (const lxw_error error = worksheet_write_string(sheet, 0, col, column.title.c_str(), formats.header); error)
            return error;
        std::size_t widest = letters(column.title);
        for (const auto& row : table.rows)
            if (c < row.size())
                widest = std::max(widest, shownLength(row[c], column.type));
        // Two characters of margin, then the cap: a longest text of 10 gives 12, one of 80 gives
        // 60.
        worksheet_set_column(sheet, col, col, std::min(WidestColumn, double(widest) + 2), formats.of(column.type));
    }
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        // Row 0 holds the titles, so the table's row r lands on r + 1.
        const auto row = lxw_row_t(r + 1);
        // The second bound drops cells beyond the last column, which have no type to look up.
        for (std::size_t c = 0; c < table.rows[r].size() && c < table.columns.size(); ++c) {
            const TableCell& cell = table.rows[r][c];
            lxw_format* format = formats.of(table.columns[c].type);
            lxw_error error = LXW_NO_ERROR;
            // The cell's content picks the call, not the column's type, so a text in a number
            // column stays text. An empty cell matches neither branch and is not written.
            if (const auto* text = std::get_if<std::string>(&cell))
                error = worksheet_write_string(sheet, row, lxw_col_t(c), text->c_str(), formats.text);
            else if (const auto* number = std::get_if<double>(&cell))
                error = worksheet_write_number(sheet, row, lxw_col_t(c), *number, format);
            if (error)
                return error;
        }
    }
    worksheet_freeze_panes(sheet, 1, 0);
    return LXW_NO_ERROR;
}

// libxlsxwriter writes its numbers (cells, widths, margins) with the C library's printf, which
// follows the locale: under a Russian one the workbook would hold "0,7" where a spreadsheet reads
// only "0.7". The C locale, on this thread alone, while the workbook is written.
class PlainNumbers {
public:
    // plain_ must be declared before before_, because members are initialised in that order and
    // before_ uses it. If newlocale fails, both stay null and the thread's locale is left alone.
    PlainNumbers() : plain_(newlocale(LC_ALL_MASK, "C", locale_t(nullptr))), before_(plain_ ? uselocale(plain_) : nullptr) {}
    ~PlainNumbers()
    {
        if (plain_) {
            // The old locale goes back first, since a locale still in use must not be freed.
            uselocale(before_);
            freelocale(plain_);
        }
    }
    PlainNumbers(const PlainNumbers&) = delete;
    PlainNumbers& operator=(const PlainNumbers&) = delete;

private:
    locale_t plain_;
    // Borrowed from the thread and only handed back, whereas plain_ is owned and freed here.
    locale_t before_;
};

} // namespace

std::string sheetName(const std::string& name)
{
    std::string safe;
    std::size_t count = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        const bool starts = (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        // Only bytes that start a letter are counted, so the cut falls between letters: 31
        // Cyrillic letters keep all their 62 bytes.
        if (starts && ++count > 31)
            break;
        // strchr also finds the terminating zero of its list, hence the separate test for '\0'.
        safe += std::strchr("[]:*?/\\", c) && c != '\0' ? '_' : c;
    }
    return safe.empty() ? "Лист" : safe;
}

std::string saveWorkbook(const std::string& path, const std::vector<PlainTable>& tables)
{
    // Lives until the function returns, so workbook_close runs under the C locale as well.
    const PlainNumbers plain;
    const std::string partial = path + ".part";
    lxw_workbook* book = workbook_new(partial.c_str());
    if (!book)
        return "не удалось создать книгу";
    const Formats formats = addFormats(book);
    lxw_error error = LXW_NO_ERROR;
    for (std::size_t i = 0; i < tables.size() && !error; ++i)
        error = writeSheet(book, formats, tables[i], sheetName(tables[i].sheet));
    // Closing writes the file, and frees the book whatever happened before.
    const lxw_error closed = workbook_close(book);
    // An error from a sheet came first and is the one reported; the result of closing counts only
    // when the sheets succeeded.
    if (!error)
        error = closed;
    if (error) {
        std::remove(partial.c_str());
        return lxw_strerror(error);
    }
    if (std::rename(partial.c_str(), path.c_str()) != 0) {
        // Copied before std::remove, which may change errno.
        const std::string reason = std::strerror(errno);
        std::remove(partial.c_str());
        return reason;
    }
    return {};
}

} // namespace tochkomer
