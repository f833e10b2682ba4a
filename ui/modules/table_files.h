// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/save_file_dialog.h"
#include "engine/tables/plain_table.h"

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace tochkomer {

// What a table is saved as: the program's own CSV (commas, decimal points), a CSV for a Russian
// spreadsheet (semicolons, decimal commas), or an Excel workbook.
enum class TableFormat { Csv, SpreadsheetCsv, Workbook };

// The save dialog's file types for a table, in TableFormat's order.
QStringList tableFilters();

// The format of a chosen file: its filter's, but a name typed as .xlsx is a workbook.
TableFormat tableFormat(const ChosenSaveFile& file);

// Writes `csv` as it is, the first table as a spreadsheet's CSV, or every table as a sheet of a
// workbook (through its module); whole or not at all. An empty string on success, else what went
// wrong.
QString writeTables(const QString& path, TableFormat format, const std::string& csv, const std::vector<PlainTable>& tables);

} // namespace tochkomer
