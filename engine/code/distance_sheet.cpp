// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/code/distance_sheet.h"

#include <string>

namespace tochkomer {

// Turns the distance matrix into rows of typed cells, each led by its own digit, so a row holds
// one cell more than there are digits, matching the columns.
PlainTable distanceSheet(const DistanceTable& table)
{
    PlainTable sheet{"Расстояния", {{"Цифра", ColumnType::Integer}}, {}};
    for (int digit = 0; digit < DigitCount; ++digit)
        sheet.columns.push_back({std::to_string(digit), ColumnType::Integer});
    for (int row = 0; row < DigitCount; ++row) {
        std::vector<TableCell> cells{double(row)};
        // A default TableCell holds monostate, which makes the diagonal an empty cell instead of
        // 0.
        for (int column = 0; column < DigitCount; ++column)
            cells.push_back(row == column ? TableCell() : TableCell(double(table[std::size_t(row)][std::size_t(column)])));
        sheet.rows.push_back(std::move(cells));
    }
    return sheet;
}

} // namespace tochkomer
