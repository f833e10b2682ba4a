// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/save_question.h"

#include <QPushButton>

namespace tochkomer {

// Makes the window visible and active, then blocks in a modal question on top of it until one of
// three buttons is chosen.
QMessageBox::StandardButton askToSave(QWidget& window, const QString& title, const QString& text)
{
    if (window.isHidden())
        window.show();
    window.raise();
    window.activateWindow();
    QMessageBox ask(QMessageBox::Warning, title, text, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                    &window);
    ask.setDefaultButton(QMessageBox::Save);
    // Closing the box from its title bar counts as Escape too, so it returns Cancel.
    ask.setEscapeButton(QMessageBox::Cancel);
    ask.button(QMessageBox::Save)->setText(QStringLiteral("&Сохранить"));
    ask.button(QMessageBox::Discard)->setText(QStringLiteral("&Не сохранять"));
    ask.button(QMessageBox::Cancel)->setText(QStringLiteral("&Отмена"));
    return QMessageBox::StandardButton(ask.exec());
}

} // namespace tochkomer
