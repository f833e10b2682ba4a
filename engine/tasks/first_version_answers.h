// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/tasks/exercise_check.h"

#include <string>

namespace tochkomer {

// An answer's text as the program wrote it in the results files of version 1's tasks: dots by
// their numbers 1–35, lists without «и», the decoding in one part. The class window reads
// those files' answers back by it.
std::string firstVersionAnswerText(const Exercise& task, const ExerciseAnswer& answer);

} // namespace tochkomer
