// SPDX-License-Identifier: GPL-3.0-or-later
#include "modules/class_results_access.h"

#include "modules/module_loader.h"

namespace tochkomer {

// Hands the class results window its files through a plugin module: makeWindow keeps the module
// that builds the window, and openFiles later passes that module the paths.
ClassResultsAccess::ClassResultsAccess(QMainWindow& window, ProgramMode mode, std::function<void(QWidget&)> made)
    : ModuleWindowAccess(window, shortcut(), ClassResultsModuleName, QStringLiteral("Итоги класса"), std::move(made),
                         mode == ProgramMode::Teacher)
{
}

std::unique_ptr<QWidget> ClassResultsAccess::makeWindow(QObject& module)
{
    // Null when the plugin is of another type, and then no window results.
    module_ = qobject_cast<ClassResultsModule*>(&module);
    return module_ ? module_->makeWindow() : nullptr;
}

void ClassResultsAccess::openFiles(const QStringList& paths)
{
    // module_ is null until makeWindow has run, so the window must come first.
    QWidget* window = made();
    if (!window)
        return;
    open();
    module_->openFiles(*window, paths);
}

} // namespace tochkomer
