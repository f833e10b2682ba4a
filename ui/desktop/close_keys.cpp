// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/close_keys.h"

#include <QAction>
#include <QWidget>

namespace tochkomer {

// One action, owned by the window, carries both shortcuts; they work while that window is active
// and go through its ordinary close.
void closeOnEscapeAndCtrlW(QWidget& window)
{
    auto* close = new QAction(&window);
    close->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)});
    close->setShortcutContext(Qt::WindowShortcut);
    window.addAction(close);
    QObject::connect(close, &QAction::triggered, &window, &QWidget::close);
}

} // namespace tochkomer
