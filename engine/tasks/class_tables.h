// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/tables/plain_table.h"
#include "engine/tasks/class_results.h"

#include <vector>

namespace tochkomer {

// The class's tables for a spreadsheet, one per tab of the window: the students (variant,
// points, maximum, their share as per cent, seconds, grade, training or exam, remarks, file),
// the tasks by kind, the hardest tasks, and the files not read.
std::vector<PlainTable> classTables(const ClassOverview& overview);
PlainTable studentsTable(const ClassOverview& overview);
PlainTable byKindTable(const ClassOverview& overview);

} // namespace tochkomer
