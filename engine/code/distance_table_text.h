// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/code/code_analysis.h"

#include <string>

namespace tochkomer {

// The distance table as delimited text that a spreadsheet reads as a table: a header row of
// the digits, then a row per digit led by the digit, the diagonal left empty. Tab-separated
// for the clipboard, comma-separated for a CSV file.
std::string distanceTableText(const DistanceTable& table, char separator);

} // namespace tochkomer
