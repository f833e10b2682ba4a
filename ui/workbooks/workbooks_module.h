// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "modules/window_modules.h"

#include <QObject>

namespace tochkomer {

// Excel workbooks as a module of its own: it alone brings in libxlsxwriter, loaded when a
// teacher first saves a workbook.
class WorkbooksModulePlugin final : public QObject, public WorkbookModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TOCHKOMER_WORKBOOK_MODULE_IID FILE "workbooks_module.json")
    Q_INTERFACES(tochkomer::WorkbookModule)

public:
    std::string saveWorkbook(const std::string& path, const std::vector<PlainTable>& tables) override;
};

} // namespace tochkomer
