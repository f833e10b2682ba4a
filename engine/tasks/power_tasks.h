// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/common/random_source.h"
#include "engine/tasks/exercise.h"

namespace tochkomer {

// A distance's-power task of `task.version`, for the task's variant and serial, drawn again on
// `attempt`; version 1 takes its numbers from `random`.
void makeDistancePower(Exercise& task, RandomSource& random, int attempt);

} // namespace tochkomer
