// SPDX-License-Identifier: GPL-3.0-or-later
#include "modules/table_files.h"

#include "desktop/atomic_file.h"
#include "engine/tables/spreadsheet_csv.h"
#include "modules/module_loader.h"
#include "modules/window_modules.h"

#include <QFile>

namespace tochkomer {

// Turns the save dialog's choice into a format and writes the tables in it. The position of a
// filter in this list is compared with the number of a TableFormat value, so the list and the enum
// must keep the same order.
QStringList tableFilters()
{
    return {QStringLiteral("Таблица CSV (*.csv)"), QStringLiteral("CSV для Excel и LibreOffice, точка с запятой (*.csv)"),
            QStringLiteral("Книга Excel (*.xlsx)")};
}

TableFormat tableFormat(const ChosenSaveFile& file)
{
    // The name is checked before the filter and in any case of letters: "marks.XLSX" saved under
    // filter 0 is still a workbook.
    if (file.path.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive))
        return TableFormat::Workbook;
    return file.filter == int(TableFormat::SpreadsheetCsv) ? TableFormat::SpreadsheetCsv : TableFormat::Csv;
}

QString writeTables(const QString& path, TableFormat format, const std::string& csv, const std::vector<PlainTable>& tables)
{
    switch (format) {
    case TableFormat::Workbook: {
        // The workbook writer is a module of its own, so that a start-up does not load it.
        QString error;
        auto* workbooks = loadModuleAs<WorkbookModule>(WorkbooksModuleName, error);
        // Null covers both a failed load and an instance of the wrong interface; error is filled
        // for either.
        if (!workbooks)
            return error;
        return QString::fromStdString(workbooks->saveWorkbook(QFile::encodeName(path).toStdString(), tables));
    }
    case TableFormat::SpreadsheetCsv:
        // front() on an empty vector is undefined, so no tables means an empty file.
        return writeFileAtomically(path, QByteArray::fromStdString(tables.empty() ? std::string() : spreadsheetCsv(tables.front())));
    case TableFormat::Csv: break;
    }
    return writeFileAtomically(path, QByteArray::fromStdString(csv));
}

} // namespace tochkomer
