// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/tables/plain_table.h"

#include <string>

namespace tochkomer {

// The table as a CSV that a spreadsheet set to Russian opens as a table of numbers: UTF-8 with a
// byte-order mark, semicolons between the fields, a decimal comma, shares as per cent ("12,5%"),
// texts quoted where they must be and guarded against formulas with an apostrophe before them.
std::string spreadsheetCsv(const PlainTable& table);

// A number as a Russian spreadsheet reads it: 15 significant digits at most, never in exponent
// form, a decimal comma, no trailing zeros: 0.0125 → "0,0125", 1e7 → "10000000".
std::string spreadsheetNumber(double value);

} // namespace tochkomer
