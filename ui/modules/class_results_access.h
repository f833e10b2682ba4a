// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "modules/module_window_access.h"
#include "modules/program_mode.h"
#include "modules/window_modules.h"

namespace tochkomer {

// The way to "Итоги класса": Ctrl+I in every window, an item of the board's menu, the tasks
// window's button, and results files named on the command line; in the teacher's program only.
class ClassResultsAccess final : public ModuleWindowAccess {
public:
    ClassResultsAccess(QMainWindow& window, ProgramMode mode, std::function<void(QWidget&)> made);

    // Opens the window with these results files and folders read.
    void openFiles(const QStringList& paths);

    static QKeySequence shortcut() { return QKeySequence(Qt::CTRL | Qt::Key_I); }

private:
    std::unique_ptr<QWidget> makeWindow(QObject& module) override;

    ClassResultsModule* module_ = nullptr;
};

} // namespace tochkomer
