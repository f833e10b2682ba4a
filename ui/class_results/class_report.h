// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/tasks/class_results.h"

#include <QDate>
#include <QImage>
#include <QString>

namespace tochkomer {

// The whole overview as a report a teacher prints: the summary, the class table, the table by
// kind with its chart, the hardest tasks, the files read and not read, and the date.
QString classReportHtml(const ClassOverview& overview, QDate date);

// Writes the report as an A4 PDF, whole or not at all; the error in words, or nothing.
QString writeClassReport(const QString& path, const ClassOverview& overview, const QImage& chart, QDate date);

} // namespace tochkomer
