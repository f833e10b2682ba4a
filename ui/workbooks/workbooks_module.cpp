// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbooks/workbooks_module.h"

#include "engine/tables/xlsx_workbook.h"

namespace tochkomer {

std::string WorkbooksModulePlugin::saveWorkbook(const std::string& path, const std::vector<PlainTable>& tables)
{
    // The qualifier is needed: an unqualified call would find this member first and recurse
    // without end.
    return tochkomer::saveWorkbook(path, tables);
}

} // namespace tochkomer
