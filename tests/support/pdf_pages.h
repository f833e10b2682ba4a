// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QTemporaryDir>

#include <optional>
#include <vector>

namespace tochkomer::testing {

// A word of a PDF page as poppler's pdftotext places it, in points from the page's top left.
struct PdfWord {
    QString text;
    QRectF box;
};

struct PdfPage {
    QSizeF size; // in points
    std::vector<PdfWord> words;
};

// What a PDF viewer shows of a document before its pages.
struct PdfInfo {
    QString title, creator;
};

namespace pdf_detail {

// The program's output on the PDF, given last but for `after`; none when it fails.
inline std::optional<QString> run(const QByteArray& pdf, const QString& program, QStringList arguments, QTemporaryDir& folder,
                   const QString& after = {})
{
    QFile file(folder.filePath(QStringLiteral("in.pdf")));
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size())
        return std::nullopt;
    file.close();
    arguments << file.fileName();
    if (!after.isEmpty())
        arguments << after;
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(120'000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline double number(const QString& text)
{
    // pdftotext writes C numbers whatever the locale; QString::toDouble reads them so too.
    return text.toDouble();
}

} // namespace pdf_detail

// Every page's words with their boxes; empty when pdftotext (poppler-utils) cannot read it.
inline std::vector<PdfPage> pdfPages(const QByteArray& pdf)
{
    QTemporaryDir folder;
    const QString xml = pdf_detail::run(pdf, QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-enc"), QStringLiteral("UTF-8")},
                                        folder, QStringLiteral("-"))
                            .value_or(QString());
    static const QRegularExpression page(QStringLiteral("<page width=\"([^\"]*)\" height=\"([^\"]*)\">"));
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([^\"]*)\" yMin=\"([^\"]*)\" xMax=\"([^\"]*)\" yMax=\"([^\"]*)\">([^<]*)</word>"));
    std::vector<PdfPage> pages;
    for (const QString& line : xml.split(u'\n')) {
        if (const QRegularExpressionMatch found = page.match(line); found.hasMatch())
            pages.push_back({QSizeF(pdf_detail::number(found.captured(1)), pdf_detail::number(found.captured(2))), {}});
        else if (const QRegularExpressionMatch found = word.match(line); found.hasMatch() && !pages.empty()) {
            const QPointF topLeft(pdf_detail::number(found.captured(1)), pdf_detail::number(found.captured(2)));
            const QPointF bottomRight(pdf_detail::number(found.captured(3)), pdf_detail::number(found.captured(4)));
            QString text = found.captured(5);
            text.replace(QStringLiteral("&amp;"), QStringLiteral("&"))
                .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
                .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
                .replace(QStringLiteral("&quot;"), QStringLiteral("\""));
            pages.back().words.push_back({text, QRectF(topLeft, bottomRight)});
        }
    }
    return pages;
}

// The document's title and maker, as pdftotext reads them; empty when it cannot.
inline PdfInfo pdfInfo(const QByteArray& pdf)
{
    QTemporaryDir folder;
    const QString head = pdf_detail::run(pdf, QStringLiteral("pdftotext"), {QStringLiteral("-htmlmeta"), QStringLiteral("-l"), QStringLiteral("1")},
                                         folder, QStringLiteral("-"))
                             .value_or(QString());
    static const QRegularExpression title(QStringLiteral("<title>([^<]*)</title>"));
    static const QRegularExpression creator(QStringLiteral("<meta name=\"Creator\" content=\"([^\"]*)\"/>"));
    return {title.match(head).captured(1), creator.match(head).captured(1)};
}

// Every page as poppler renders it, in shades of grey at `dpi`; none when it cannot.
inline std::vector<QImage> pdfPageImages(const QByteArray& pdf, int dpi)
{
    QTemporaryDir folder;
    if (!pdf_detail::run(pdf, QStringLiteral("pdftoppm"),
                        {QStringLiteral("-gray"), QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi)}, folder,
                        folder.filePath(QStringLiteral("page"))))
        return {};
    std::vector<QImage> pages;
    // pdftoppm numbers the pages with as many digits as the last one needs, so that the names sort.
    for (const QString& name : QDir(folder.path()).entryList({QStringLiteral("page-*.png")}, QDir::Files, QDir::Name))
        pages.push_back(QImage(folder.filePath(name)).convertToFormat(QImage::Format_Grayscale8));
    return pages;
}

} // namespace tochkomer::testing
