// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/tasks/class_results.h"

#include <QDate>
#include <QImage>
#include <QString>

#include <optional>
#include <vector>

class QPaintDevice;
class QTextDocument;

namespace tochkomer {

// Where the report's tables start a new page, so that no row of them breaks across two: the
// class table before these students (by their place in the overview; 0: the table itself), the
// table by kind whole.
struct ReportBreaks {
    std::vector<std::size_t> beforeStudents; // ascending
    bool kindsOnNewPage = false;
};

// The whole overview as a report a teacher prints: the summary, the class table with the grades
// and their scale, the table by kind with its chart, the hardest tasks and their variants, the
// files read and not read, and the date. The class table starts again, with its heading row, at
// each break.
QString classReportHtml(const ClassOverview& overview, QDate date, const ReportBreaks& breaks = {});

// The first row of a table in the laid-out, paged document that runs from one page onto the
// next: the table's place among the document's tables and the row; nothing when every row is
// whole on its page. A row taller than a page is not counted: it cannot be whole anywhere.
struct BrokenRow {
    int table = 0;
    int row = 0;
};
std::optional<BrokenRow> firstBrokenRow(const QTextDocument& document);

// Lays the report out on `device`'s pages, every row of its tables whole on one page: a row
// that does not fit goes whole to the next, its table's heading row before it.
void layOutClassReport(QTextDocument& document, QPaintDevice& device, const ClassOverview& overview, QDate date);

// Writes the report as an A4 PDF, whole or not at all, every row of its tables whole on one
// page (a row that does not fit goes whole to the next); the error in words, or nothing.
QString writeClassReport(const QString& path, const ClassOverview& overview, const QImage& chart, QDate date);

} // namespace tochkomer
