// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/save_file_dialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>

#include <algorithm>

namespace tochkomer {

namespace {

// The dialog asked about replacing the name as typed; a name the extension completed is a file
// it never looked at, so the same question is asked here before that file is written over.
bool mayReplace(QWidget* parent, const QString& title, const QFileInfo& file)
{
    QMessageBox ask(QMessageBox::Warning, title,
                    QStringLiteral("Файл «%1» уже есть.\nЗаменить его?").arg(file.fileName()),
                    QMessageBox::Yes | QMessageBox::No, parent);
    ask.button(QMessageBox::Yes)->setText(QStringLiteral("&Заменить"));
    ask.button(QMessageBox::No)->setText(QStringLiteral("&Не заменять"));
    // Return keeps the file; so does Escape, as Qt makes the only "No" button the escape one.
    ask.setDefaultButton(QMessageBox::No);
    return ask.exec() == QMessageBox::Yes;
}

} // namespace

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
    for (;;) {
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        const int filter = std::max<int>(0, int(filters.indexOf(dialog.selectedNameFilter())));
        QString path = dialog.selectedFiles().front();
        // The extension follows the filter chosen last: "канал" is "канал.svg" under the SVG filter.
        const QString extension = filterExtensions(filters.value(filter)).value(0);
        if (extension.isEmpty() || !QFileInfo(path).suffix().isEmpty())
            return {path, filter};
        path += u'.' + extension;
        const QFileInfo completed(path);
        if (!completed.exists() || mayReplace(parent, title, completed))
            return {path, filter};
        // Not replaced: back to the dialog, as after its own question, with the whole name in it.
        dialog.selectFile(completed.fileName());
    }
}

} // namespace tochkomer
