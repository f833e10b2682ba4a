// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <variant>
#include <vector>

namespace tochkomer {

// How a spreadsheet is to take a column's cells.
enum class ColumnType {
    Text,
    Integer, // a count, a variant, points
    Number,  // a measure with decimals: seconds, p, a rate
    Share,   // a fraction, shown as per cent: 0.25 is 25 %
};

struct TableColumn {
    std::string title;
    ColumnType type = ColumnType::Text;
};

// A cell: empty, a text, or a number (a share as its fraction). A number in a text column, or a
// text in a number column (a seed too long for a spreadsheet's numbers), is kept as it is.
using TableCell = std::variant<std::monostate, std::string, double>;

// A table as a teacher keeps it in a spreadsheet: a sheet of a workbook, or a CSV file.
struct PlainTable {
    std::string sheet; // the sheet's name in a workbook, at most 31 letters
    std::vector<TableColumn> columns;
    std::vector<std::vector<TableCell>> rows;
};

} // namespace tochkomer
