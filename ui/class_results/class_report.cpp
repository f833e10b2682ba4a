// SPDX-License-Identifier: GPL-3.0-or-later
#include "class_results/class_report.h"

#include "class_results/class_table_model.h"
#include "desktop/atomic_file.h"
#include "engine/tasks/exercise_texts.h"

#include <QBuffer>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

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

} // namespace

QString classReportHtml(const ClassOverview& overview, QDate date)
{
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    QString html = QStringLiteral("<html><body style=\"font-family: sans-serif;\">");
    html += QStringLiteral("<h2>Итоги класса</h2><p>%1</p><p>%2</p>")
                .arg(russian.toString(date, QStringLiteral("d MMMM yyyy")).toHtmlEscaped(),
                     QString::fromStdString(classSummary(overview)).toHtmlEscaped());
    html += QStringLiteral("<h3>Ученики</h3><table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr><th>Ученик</th>"
                           "<th>Вариант</th><th>Заданий</th><th>Баллы</th><th>Процент</th><th>Отметки</th></tr>");
    for (const StudentResults& student : overview.students)
        html += QStringLiteral("<tr>") + cell(student.student) + cell(QString::number(student.variant)) +
                cell(QString::number(student.tasks.size())) +
                cell(QStringLiteral("%1 из %2").arg(student.points()).arg(student.maxPoints())) +
                cell(QStringLiteral("%1 %").arg(percentOf(student.points(), student.maxPoints()))) +
                cell(ClassTableModel::marks(student)) + QStringLiteral("</tr>");
    html += QStringLiteral("</table><h3>По видам заданий</h3><table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">"
                           "<tr><th>Вид задания</th><th>Верно</th><th>Частично верно</th><th>Неверно</th><th>Пропущено</th></tr>");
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
            html += QStringLiteral("<li>%1 <i>(верно решили %2 из %3)</i></li>")
                        .arg(QString::fromStdString(task.text).toHtmlEscaped())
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
        document.setHtml(classReportHtml(overview, date));
        document.print(&pdf);
    }
    return writeFileAtomically(path, bytes);
}

} // namespace tochkomer
