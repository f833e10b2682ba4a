// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "modules/window_modules.h"

#include <QObject>

namespace tochkomer {

// The class results window as a module of its own: it brings in Qt Charts.
class ClassResultsModulePlugin final : public QObject, public ClassResultsModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TOCHKOMER_CLASS_RESULTS_MODULE_IID FILE "class_results_module.json")
    Q_INTERFACES(tochkomer::ClassResultsModule)

public:
    std::unique_ptr<QWidget> makeWindow() override;
    void openFiles(QWidget& window, const QStringList& paths) override;
};

} // namespace tochkomer
