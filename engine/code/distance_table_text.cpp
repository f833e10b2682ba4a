// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/code/distance_table_text.h"

namespace tochkomer {

// Writes the separator before each value rather than after it, so the header opens with an empty
// corner cell and every row has as many fields as the header, the blank diagonal included.
std::string distanceTableText(const DistanceTable& table, char separator)
{
    std::string text;
    for (int digit = 0; digit < DigitCount; ++digit)
        text += separator + std::to_string(digit);
    text += '\n';
    for (int row = 0; row < DigitCount; ++row) {
        text += std::to_string(row);
        for (int column = 0; column < DigitCount; ++column) {
            text += separator;
            if (row != column)
                text += std::to_string(table[row][column]);
        }
        text += '\n';
    }
    return text;
}

} // namespace tochkomer
