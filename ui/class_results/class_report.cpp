// SPDX-License-Identifier: GPL-3.0-or-later
#include "class_results/class_report.h"

#include "class_results/class_table_model.h"
#include "desktop/atomic_file.h"
#include "engine/tasks/exercise_texts.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <cmath>

namespace tochkomer {

namespace {

QString cell(const QString& text)
{
    return QStringLiteral("<td>%1</td>").arg(text.toHtmlEscaped());
}

QString cell(const std::string& text)
{
    return cell(QString::fromStdString(text));
}

QString tableStart(bool newPage)
{
    return QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\"%1>")
        .arg(newPage ? QStringLiteral(" style=\"page-break-before: always;\"") : QString());
}

// The class table's columns keep their widths in every part of it, so that a row is as tall in
// each; the name and the remarks wrap.
QString classTableHeading()
{
    return QStringLiteral("<tr><th width=\"27%\">Ученик</th><th width=\"8%\">Вариант</th><th width=\"8%\">Заданий</th>"
                          "<th width=\"10%\">Баллы</th><th width=\"8%\">Процент</th><th width=\"7%\">Оценка</th>"
                          "<th width=\"32%\">Замечания</th></tr>");
}

QString studentRow(const StudentResults& student, const GradeScale& scale)
{
    return QStringLiteral("<tr>") + cell(student.student) + cell(QString::number(student.variant)) +
           cell(QString::number(student.tasks.size())) +
           cell(QStringLiteral("%1 из %2").arg(student.points()).arg(student.maxPoints())) +
           cell(QStringLiteral("%1 %").arg(percentOf(student.points(), student.maxPoints()))) +
           cell(ClassTableModel::gradeText(gradeOf(student, scale))) + cell(ClassTableModel::marks(student)) +
           QStringLiteral("</tr>");
}

std::vector<QTextTable*> tablesOf(const QTextDocument& document)
{
    std::vector<QTextTable*> tables;
    for (QTextFrame* frame : document.rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame))
            tables.push_back(table);
    return tables;
}

} // namespace

QString classReportHtml(const ClassOverview& overview, QDate date, const ReportBreaks& breaks)
{
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    QString html = QStringLiteral("<html><body style=\"font-family: sans-serif;\">");
    html += QStringLiteral("<h2>Итоги класса</h2><p>%1</p><p>%2</p>")
                .arg(russian.toString(date, QStringLiteral("d MMMM yyyy")).toHtmlEscaped(),
                     QString::fromStdString(classSummary(overview)).toHtmlEscaped());
    html += QStringLiteral("<h3>Ученики</h3>");
    std::size_t next = 0; // the next break
    for (std::size_t i = 0; i < overview.students.size(); ++i) {
        const bool breakHere = next < breaks.beforeStudents.size() && breaks.beforeStudents[next] == i;
        if (i == 0 || breakHere) {
            if (i > 0)
                html += QStringLiteral("</table>");
            html += tableStart(breakHere) + classTableHeading();
        }
        while (next < breaks.beforeStudents.size() && breaks.beforeStudents[next] <= i)
            ++next;
        html += studentRow(overview.students[i], overview.scale);
    }
    if (!overview.students.empty())
        html += QStringLiteral("</table>");
    html += QStringLiteral("<p>Оценка: %1.</p>").arg(QString::fromStdString(gradeScaleText(overview.scale)).toHtmlEscaped());
    html += QStringLiteral("<h3>По видам заданий</h3>") + tableStart(breaks.kindsOnNewPage) +
            QStringLiteral("<tr><th>Вид задания</th><th>Верно</th><th>Отчасти верно</th><th>Неверно</th><th>Пропущено</th></tr>");
    for (int kind = 0; kind < KindCount; ++kind) {
        html += QStringLiteral("<tr>") + cell(kindTitle(ExerciseKind(kind + 1)));
        for (int count : overview.byKind[std::size_t(kind)])
            html += cell(QString::number(count));
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table><p><img src=\"chart:kinds\" width=\"600\"></p>");
    if (!overview.hardest.empty()) {
        html += QStringLiteral("<h3>Самые трудные задания</h3><ol>");
        for (const HardTask& task : overview.hardest)
            html += QStringLiteral("<li>%1 <i>(%2; верно решили %3 из %4)</i></li>")
                        .arg(QString::fromStdString(task.text).toHtmlEscaped(),
                             QString::fromStdString(variantsText(task.variants)).toHtmlEscaped())
                        .arg(task.right)
                        .arg(task.attempts);
        html += QStringLiteral("</ol>");
    }
    html += QStringLiteral("<h3>Прочитанные файлы</h3><p>");
    for (const StudentResults& student : overview.students)
        html += QString::fromStdString(student.file).toHtmlEscaped() + QStringLiteral("<br>");
    html += QStringLiteral("</p>");
    if (!overview.unread.empty()) {
        html += QStringLiteral("<h3>Не прочитаны</h3><p>");
        for (const UnreadFile& file : overview.unread)
            html += QStringLiteral("%1%2: %3<br>")
                        .arg(QString::fromStdString(file.file).toHtmlEscaped(),
                             file.fault.line > 0 ? QStringLiteral(", строка %1").arg(file.fault.line) : QString(),
                             QString::fromStdString(file.fault.fault).toHtmlEscaped());
        html += QStringLiteral("</p>");
    }
    return html + QStringLiteral("</body></html>");
}

std::optional<BrokenRow> firstBrokenRow(const QTextDocument& document)
{
    const qreal page = document.pageSize().height();
    const QAbstractTextDocumentLayout& layout = *document.documentLayout();
    const std::vector<QTextTable*> tables = tablesOf(document);
    for (int t = 0; t < int(tables.size()); ++t) {
        QTextTable& table = *tables[std::size_t(t)];
        for (int row = 0; row < table.rows(); ++row) {
            qreal top = std::numeric_limits<qreal>::max(), bottom = std::numeric_limits<qreal>::lowest();
            for (int column = 0; column < table.columns(); ++column) {
                const QTextTableCell cell = table.cellAt(row, column);
                top = std::min(top, layout.blockBoundingRect(cell.firstCursorPosition().block()).top());
                bottom = std::max(bottom, layout.blockBoundingRect(cell.lastCursorPosition().block()).bottom());
            }
            if (bottom - top < page && std::floor(top / page) != std::floor((bottom - 1) / page))
                return BrokenRow{t, row};
        }
    }
    return std::nullopt;
}

void layOutClassReport(QTextDocument& document, QPaintDevice& device, const ClassOverview& overview, QDate date)
{
    // Laid out on the page as it is printed, so that where a row falls is where it prints.
    document.documentLayout()->setPaintDevice(&device);
    document.setPageSize(QSizeF(device.width(), device.height()));
    // A row that would run onto the next page starts a new part of its table there; each break
    // moves what follows, so the next one is looked for in the new layout.
    ReportBreaks breaks;
    for (;;) {
        document.setHtml(classReportHtml(overview, date, breaks));
        const std::optional<BrokenRow> broken = firstBrokenRow(document);
        if (!broken)
            return;
        std::vector<std::size_t> starts{0}; // where each part of the class table starts
        for (const std::size_t student : breaks.beforeStudents)
            if (student > 0)
                starts.push_back(student);
        const std::size_t parts = overview.students.empty() ? 0 : starts.size();
        if (std::size_t(broken->table) >= parts) {
            if (breaks.kindsOnNewPage)
                return; // the table by kind is higher than a page: it cannot be whole
            breaks.kindsOnNewPage = true;
            continue;
        }
        // Where its heading row is broken, the part starts on the next page.
        const std::size_t student = starts[std::size_t(broken->table)] + std::size_t(std::max(broken->row - 1, 0));
        if (!breaks.beforeStudents.empty() && breaks.beforeStudents.back() >= student)
            return; // a row that does not fit a page of its own
        breaks.beforeStudents.push_back(student);
    }
}

QString writeClassReport(const QString& path, const ClassOverview& overview, const QImage& chart, QDate date)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                                      QPageLayout::Millimeter));
        pdf.setTitle(QStringLiteral("Итоги класса"));
        pdf.setCreator(QStringLiteral("Точкомер"));
        QTextDocument document;
        document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("chart:kinds")), chart);
        layOutClassReport(document, pdf, overview, date);
        const QSizeF page = document.pageSize();
        QPainter painter(&pdf);
        const int pages = document.pageCount();
        for (int number = 0; number < pages; ++number) {
            if (number > 0)
                pdf.newPage();
            painter.save();
            painter.translate(0, -number * page.height());
            document.drawContents(&painter, QRectF(QPointF(0, number * page.height()), page));
            painter.restore();
            // The page's number in the bottom margin, as printed documents have it.
            painter.setFont(document.defaultFont());
            painter.drawText(QRectF(0, page.height(), page.width(), pdf.resolution() / 2.0), Qt::AlignRight | Qt::AlignVCenter,
                             QString::number(number + 1));
        }
    }
    return writeFileAtomically(path, bytes);
}

} // namespace tochkomer
