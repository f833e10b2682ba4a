#include "show_message.h"

#include "application_title.h"

#include <QMessageBox>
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
    box.exec();
}

} // namespace tochkomer
