// SPDX-License-Identifier: GPL-3.0-or-later
#include "modules/class_results_access.h"

#include "desktop/window_placement.h"
#include "modules/module_loader.h"

#include <QMainWindow>

namespace tochkomer {

ClassResultsAccess::ClassResultsAccess(QMainWindow& window, std::function<void(QWidget&)> made)
    : QObject(&window), leader_(window), made_(std::move(made)), shortcut_(shortcut(), &window)
{
    shortcut_.setContext(Qt::ApplicationShortcut);
    connect(&shortcut_, &QShortcut::activated, this, &ClassResultsAccess::open);
}

ClassResultsAccess::~ClassResultsAccess() = default;

QWidget* ClassResultsAccess::made()
{
    if (window_)
        return window_.get();
    QString error;
    module_ = loadModuleAs<ClassResultsModule>(ClassResultsModuleName, error);
    if (!module_) {
        reportModuleMissing(QStringLiteral("Итоги класса"), error);
        return nullptr;
    }
    window_ = module_->makeWindow();
    placeNewWindow(*window_, leader_);
    made_(*window_);
    return window_.get();
}

void ClassResultsAccess::open()
{
    QWidget* window = made();
    if (!window)
        return;
    window->show();
    window->raise();
    window->activateWindow();
}

void ClassResultsAccess::openFiles(const QStringList& paths)
{
    QWidget* window = made();
    if (!window)
        return;
    open();
    module_->openFiles(*window, paths);
}

} // namespace tochkomer
