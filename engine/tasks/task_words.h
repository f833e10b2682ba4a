// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/tasks/exercise.h"

#include <vector>

namespace tochkomer {

// A word a task is asked on: a digit's code word, or the word received.
struct TaskWord {
    Glyph dots{};
    int digit = -1;  // the digit whose code word it is; -1 for the word received
    Glyph changed{}; // the dots the task's code changed from the program's font
};

// The words a task shows, in the order the cards and the question bank draw them: the word
// received first, then the digits; the digit a design changes last.
std::vector<TaskWord> taskWords(const Exercise& task);

} // namespace tochkomer
