// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/tables/plain_table.h"

#include <string>
#include <vector>

namespace tochkomer {

// Writes the tables as an Excel workbook (.xlsx), a sheet each, whole or not at all: beside the
// target first, renamed over it only when complete. Cells are typed: numbers as numbers,
// counts without decimals, shares as per cent, texts as texts (never formulas); the header row
// is bold and frozen, and every column as wide as its longest cell. An empty string on
// success, else what went wrong.
std::string saveWorkbook(const std::string& path, const std::vector<PlainTable>& tables);

// A sheet's name as a workbook allows it: at most 31 letters, none of []:*?/\ (each becomes
// "_"), and never empty.
std::string sheetName(const std::string& name);

} // namespace tochkomer
