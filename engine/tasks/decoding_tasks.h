// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/common/random_source.h"
#include "engine/tasks/exercise.h"

namespace tochkomer {

// A decoding task of `task.version`: the digit sent, the word received and what it decodes to.
void makeDecoding(Exercise& task, RandomSource& random);

} // namespace tochkomer
