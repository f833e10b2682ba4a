// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/tasks/class_results.h"

#include <QChart>

namespace tochkomer {

// The class's tasks by kind, as stacked bars: right, half right, wrong, skipped.
void showKindBars(QChart& chart, const ClassOverview& overview);

} // namespace tochkomer
