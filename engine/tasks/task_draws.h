// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/code/code_analysis.h"
#include "engine/common/random_source.h"

#include <cstddef>
#include <vector>

namespace tochkomer {

// The draws every version of the task generator makes its tasks from.

// Every pair of digits, the smaller first, in walk order.
std::vector<DigitPair> allPairs();

// `count` different numbers below `size`, drawn by a partial shuffle, in the order drawn.
std::vector<int> drawDistinct(RandomSource& random, int size, int count);

// `count` different digits, ascending.
std::vector<int> drawDigits(RandomSource& random, int count);

// Where a level has few possible tasks, a variant's task is its variant's place in the pool,
// stepped on by a stride that shares no factor with the pool's size: neighbouring variants, as
// handed out in one classroom, then never get the same task, and a variant's later tasks and
// redraws move on through the pool.
std::size_t spreadIndex(int variant, int serial, int attempt, std::size_t size);

} // namespace tochkomer
