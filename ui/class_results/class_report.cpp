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
#include <QTextOption>
#include <QTextTable>

#include <cmath>

namespace tochkomer {

namespace {

// Builds the class report as HTML and prints it to an A4 PDF. classReportHtml turns the overview
// into headings, tables and lists, escaping its texts for HTML, those in table cells through the
// two cell helpers. writeClassReport lays that HTML out together with the chart image, prints it
// into a memory buffer, and only then hands the bytes to the atomic file writer, so the target
// file is not touched while the PDF is being made.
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
    return QStringLiteral("<tr><th width=\"28%\">Ученик</th><th width=\"10%\">Вариант</th><th width=\"10%\">Заданий</th>"
                          "<th width=\"11%\">Баллы</th><th width=\"10%\">Процент</th><th width=\"9%\">Оценка</th>"
                          "<th width=\"22%\">Замечания</th></tr>");
}

QString studentRow(const StudentResults& student, const GradeScale& scale)
{
    return QStringLiteral("<tr>") + cell(student.student) + cell(variantLabel(student.variant, student.setting)) +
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
    QString html = QStringLiteral("<html><body style=\"font-family: sans-serif; font-size: 10pt;\">");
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
            QStringLiteral("<tr><th>Вид задания</th><th>Верно</th><th>Частично верно</th><th>Неверно</th><th>Пропущено</th></tr>");
    for (int kind = 0; kind < KindCount; ++kind) {
        html += QStringLiteral("<tr>") + cell(kindTitle(ExerciseKind(kind + 1)));
        for (int count : overview.byKind[std::size_t(kind)])
            html += cell(QString::number(count));
        html += QStringLiteral("</tr>");
    }
    // Both sizes given (the chart is drawn 900 by 420): laid out off the window's thread, a
    // document would not scale an image's height with its width.
    html += QStringLiteral("</table><p><img src=\"chart:kinds\" width=\"600\" height=\"280\"></p>");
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

namespace {

// Where a row's text runs, from its highest first line to its lowest last one.
struct RowSpan {
    qreal top = 0;
    qreal bottom = 0;
};

RowSpan rowSpan(const QAbstractTextDocumentLayout& layout, QTextTable& table, int row)
{
    RowSpan span{std::numeric_limits<qreal>::max(), std::numeric_limits<qreal>::lowest()};
    for (int column = 0; column < table.columns(); ++column) {
        const QTextTableCell cell = table.cellAt(row, column);
        span.top = std::min(span.top, layout.blockBoundingRect(cell.firstCursorPosition().block()).top());
        span.bottom = std::max(span.bottom, layout.blockBoundingRect(cell.lastCursorPosition().block()).bottom());
    }
    return span;
}

bool runsOnto(const RowSpan& span, qreal page)
{
    return span.bottom - span.top < page && std::floor(span.top / page) != std::floor((span.bottom - 1) / page);
}

} // namespace

std::optional<BrokenRow> firstBrokenRow(const QTextDocument& document)
{
    const qreal page = document.pageSize().height();
    const std::vector<QTextTable*> tables = tablesOf(document);
    for (int t = 0; t < int(tables.size()); ++t)
        for (int row = 0; row < tables[std::size_t(t)]->rows(); ++row)
            if (runsOnto(rowSpan(*document.documentLayout(), *tables[std::size_t(t)], row), page))
                return BrokenRow{t, row};
    return std::nullopt;
}

void layOutClassReport(QTextDocument& document, QPaintDevice& device, const ClassOverview& overview, QDate date)
{
    // Laid out on the page as it is printed, so that where a row falls is where it prints.
    document.documentLayout()->setPaintDevice(&device);
    // Words whole: a column is never narrower than its longest word («Вариант», not «Вариа-нт»).
    QTextOption wrap = document.defaultTextOption();
    wrap.setWrapMode(QTextOption::WordWrap);
    document.setDefaultTextOption(wrap);
    const qreal page = device.height();
    // Each student's row as high as it is anywhere: the columns keep their widths in every part.
    document.setPageSize(QSizeF(device.width(), -1));
    document.setHtml(classReportHtml(overview, date));
    std::vector<RowSpan> rows;
    if (!overview.students.empty()) {
        QTextTable& table = *tablesOf(document).front();
        for (int row = 1; row < table.rows(); ++row)
            rows.push_back(rowSpan(*document.documentLayout(), table, row));
    }
    document.setPageSize(QSizeF(device.width(), page));

    // A row that would run onto the next page starts a new part of its table there. Once a part
    // has been seen starting a page, where its first row falls below the page's top is known,
    // and the breaks after a new one are foreseen from the rows' heights; the layout checks them.
    ReportBreaks breaks;
    std::optional<qreal> firstRowBelowTop;
    const auto foresee = [&](std::size_t from, qreal pageTop) {
        qreal top = pageTop + *firstRowBelowTop;
        for (std::size_t student = from + 1; student < rows.size(); ++student) {
            top += rows[student].top - rows[student - 1].top;
            const RowSpan span{top, top + rows[student].bottom - rows[student].top + page / 200};
            if (runsOnto(span, page)) {
                breaks.beforeStudents.push_back(student);
                top = (std::floor(top / page) + 1) * page + *firstRowBelowTop;
            }
        }
    };
    for (;;) {
        document.setHtml(classReportHtml(overview, date, breaks));
        std::vector<std::size_t> starts{0}; // where each part of the class table starts
        for (const std::size_t student : breaks.beforeStudents)
            if (student > 0)
                starts.push_back(student);
        const std::vector<QTextTable*> tables = tablesOf(document);
        if (!firstRowBelowTop && starts.size() > 1 && tables[1]->rows() > 1) {
            const qreal top = rowSpan(*document.documentLayout(), *tables[1], 1).top;
            firstRowBelowTop = top - std::floor(top / page) * page;
        }
        const std::optional<BrokenRow> broken = firstBrokenRow(document);
        if (!broken)
            return;
        const std::size_t parts = overview.students.empty() ? 0 : starts.size();
        if (std::size_t(broken->table) >= parts) {
            if (breaks.kindsOnNewPage)
                return; // the table by kind is higher than a page: it cannot be whole
            breaks.kindsOnNewPage = true;
            continue;
        }
        // Where its heading row is broken, the part starts on the next page.
        const std::size_t student = starts[std::size_t(broken->table)] + std::size_t(std::max(broken->row - 1, 0));
        // What was foreseen after this row is foreseen again from it.
        while (!breaks.beforeStudents.empty() && breaks.beforeStudents.back() > student)
            breaks.beforeStudents.pop_back();
        if (!breaks.beforeStudents.empty() && breaks.beforeStudents.back() == student)
            return; // a row that does not fit a page of its own
        breaks.beforeStudents.push_back(student);
        if (firstRowBelowTop) {
            const qreal top = rowSpan(*document.documentLayout(), *tables[std::size_t(broken->table)], broken->row).top;
            foresee(student, (std::floor(top / page) + 1) * page);
        }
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
