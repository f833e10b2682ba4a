// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/save_file_dialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace tochkomer {

QStringList filterExtensions(const QString& filter)
{
    static const QRegularExpression pattern(QStringLiteral(R"(\*\.([^\s;)]+))"));
    QStringList extensions;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(filter))
        extensions += match.captured(1);
    return extensions;
}

ChosenSaveFile chooseSaveFile(QWidget* parent, const QString& title, const QString& suggested, const QStringList& filters)
{
    QFileDialog dialog(parent, title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(filters);
    const QFileInfo offered(suggested);
    dialog.setDirectory(offered.absolutePath());
    dialog.selectFile(offered.fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const int filter = std::max<int>(0, int(filters.indexOf(dialog.selectedNameFilter())));
    QString path = dialog.selectedFiles().front();
    // The extension follows the filter chosen last: "канал" is "канал.svg" under the SVG filter.
    if (const QString extension = filterExtensions(filters.value(filter)).value(0);
        !extension.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += u'.' + extension;
    return {path, filter};
}

} // namespace tochkomer
