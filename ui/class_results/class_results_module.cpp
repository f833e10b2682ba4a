// SPDX-License-Identifier: GPL-3.0-or-later
#include "class_results/class_results_module.h"

#include "class_results/class_results_window.h"

namespace tochkomer {

std::unique_ptr<QWidget> ClassResultsModulePlugin::makeWindow()
{
    return std::make_unique<ClassResultsWindow>();
}

void ClassResultsModulePlugin::openFiles(QWidget& window, const QStringList& paths)
{
    // Only windows of this module come back here.
    static_cast<ClassResultsWindow&>(window).openPaths(paths);
}

} // namespace tochkomer
