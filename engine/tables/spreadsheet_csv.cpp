// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/tables/spreadsheet_csv.h"

#include <charconv>
#include <cmath>

namespace tochkomer {

namespace {

// Turns a table into CSV text, titles first and then the rows. Titles and text cells are guarded
// and quoted by one helper, while numbers go through spreadsheetNumber, whose decimal comma needs
// no quoting because fields are parted by semicolons.
std::string field(const std::string& text)
{
    std::string safe = text;
    // A leading sign would make the spreadsheet compute what a student typed.
    if (!safe.empty() && std::string("=+-@\t\r").find(safe.front()) != std::string::npos)
        safe.insert(0, "'");
    if (safe.find_first_of(";\"\r\n") == std::string::npos && (safe.empty() || (safe.front() != ' ' && safe.back() != ' ')))
        return safe;
    std::string quoted = "\"";
    for (const char c : safe)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

std::string cellText(const TableCell& cell, ColumnType type)
{
    if (const auto* text = std::get_if<std::string>(&cell))
        return field(*text);
    // A share of 0.125 is scaled to 12.5 and comes out as "12,5%".
    if (const auto* number = std::get_if<double>(&cell))
        return type == ColumnType::Share ? spreadsheetNumber(*number * 100) + "%" : spreadsheetNumber(*number);
    return {};
}

} // namespace

std::string spreadsheetNumber(double value)
{
    if (!std::isfinite(value))
        return {};
    const int magnitude = value == 0 ? 0 : int(std::floor(std::log10(std::abs(value))));
    // For 0.0125 the magnitude is -2, so 16 decimals keep 15 significant digits; from 1e15 up no
    // decimals are left.
    const int decimals = std::max(0, 14 - magnitude);
    // Fixed form fits: the largest double has 309 digits before the point, the smallest needs 14 +
    // 324 = 338 after it.
    char digits[400];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, decimals);
    std::string text(digits, error == std::errc() ? end : digits);
    // Without a point the zeros belong to the integer: 1e15 must keep all of its own.
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
    }
    if (const auto point = text.find('.'); point != std::string::npos)
        text[point] = ',';
    return text == "-0" ? "0" : text;
}

std::string spreadsheetCsv(const PlainTable& table)
{
    std::string csv = "\xEF\xBB\xBF";
    for (std::size_t c = 0; c < table.columns.size(); ++c)
        csv += (c ? ";" : "") + field(table.columns[c].title);
    csv += "\r\n";
    for (const auto& row : table.rows) {
        // Walking the columns pads a short row with empty fields and drops cells beyond the last
        // title.
        for (std::size_t c = 0; c < table.columns.size(); ++c)
            csv += (c ? ";" : "") + (c < row.size() ? cellText(row[c], table.columns[c].type) : std::string());
        csv += "\r\n";
    }
    return csv;
}

} // namespace tochkomer
