// SPDX-License-Identifier: GPL-3.0-or-later
#include "modules/module_window_access.h"

#include "desktop/window_placement.h"
#include "modules/module_loader.h"

#include <QMainWindow>

namespace tochkomer {

// Opens a module's window on demand. The shortcut and open() both lead to made(), which loads the
// module, lets the subclass build the window and keeps it in window_ for later calls. A failure
// leaves window_ empty, so the next request tries again.
ModuleWindowAccess::ModuleWindowAccess(QMainWindow& leader, const QKeySequence& shortcut, const char* moduleName,
                                       QString title, std::function<void(QWidget&)> made, bool reachable)
    : QObject(&leader), leader_(leader), shortcut_(shortcut, &leader), moduleName_(moduleName), title_(std::move(title)),
      made_(std::move(made)), reachable_(reachable)
{
    // Heard in every window of the program, not only the main one.
    shortcut_.setContext(Qt::ApplicationShortcut);
    shortcut_.setEnabled(reachable);
    connect(&shortcut_, &QShortcut::activated, this, &ModuleWindowAccess::open);
}

ModuleWindowAccess::~ModuleWindowAccess() = default;

QWidget* ModuleWindowAccess::made()
{
    // Menus can call open() even when the shortcut is disabled, so the refusal is repeated here,
    // without a message.
    if (!reachable_)
        return nullptr;
    if (window_)
        return window_.get();
    QString error;
    QObject* module = loadModule(moduleName_, error);
    if (module)
        window_ = makeWindow(*module);
    if (!window_) {
        // The module loaded but makeWindow returned null; it has no way to say why, so the reason
        // is supplied here.
        if (module && error.isEmpty())
            error = QStringLiteral("Модуль «%1» не подходит к этой версии программы.").arg(QLatin1String(moduleName_));
        reportModuleMissing(title_, error);
        return nullptr;
    }
    // Reached once per window, so reopening neither moves it nor joins it to the program twice.
    placeNewWindow(*window_, leader_);
    made_(*window_);
    return window_.get();
}

void ModuleWindowAccess::open()
{
    QWidget* window = made();
    if (!window)
        return;
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace tochkomer
