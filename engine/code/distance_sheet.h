// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/code/code_analysis.h"
#include "engine/tables/plain_table.h"

namespace tochkomer {

// The distance table for a spreadsheet: a column per digit, a row per digit led by the digit,
// every distance a number, the diagonal left empty.
PlainTable distanceSheet(const DistanceTable& table);

} // namespace tochkomer
