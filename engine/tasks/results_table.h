// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/tables/plain_table.h"
#include "engine/tasks/exercise_session.h"

#include <string>

namespace tochkomer {

// A student's run for a spreadsheet: a row a task (number, level, task, answer, right answer,
// seconds, points, maximum) and the total, the columns of the results file.
PlainTable resultsTable(const std::string& student, const ExerciseSession& session);

} // namespace tochkomer
