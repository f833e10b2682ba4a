// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/show_message.h"

#include "desktop/application_title.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace tochkomer {

void ShowMessage(const QString& text)
{
    // Built by hand: the static helpers add an icon. Without a parent the box is
    // application-modal and centred on the screen.
    QMessageBox box;
    box.setWindowTitle(applicationTitle());
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    QPushButton* ok = box.addButton(QMessageBox::Ok);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    // The box hands the activation back to the window it took it from, also where a window
    // manager would pick another.
    const QPointer<QWidget> wasActive = QApplication::activeWindow();
    box.exec();
    if (wasActive && wasActive->isVisible())
        wasActive->activateWindow();
}

} // namespace tochkomer
