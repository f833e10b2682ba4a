// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "board/dot_grid_view.h"
#include "engine/tasks/exercise_check.h"

#include <vector>

namespace tochkomer {

// A task's glyphs as the tasks window shows them, for every window that shows a task: its code
// words (a decoding task's received word first), and once it is checked the marks that explain
// the answer, ringed red: the dots a pair differs in, the pairs at a small code's distance, the
// dots flipped on the way; a decoding task's captions give each word's distance.
std::vector<DotGridView::Matrix> taskMatrices(const Exercise& task, bool checked);

// Whether the task is answered on a grid of dots (marking them, or flipping a digit's).
bool answeredOnGrid(const Exercise& task);

// The grid such a task is answered on, with the answer's dots. Marking: the marked dots lit, and
// after the check the missed ones ringed red and the extra ones blue. Design: the digit's new
// word, its flipped dots ringed blue, and after an answer not fully right one way with the
// fewest flips ringed red.
DotGridView::Matrix answerMatrix(const Exercise& task, const Glyph& answerDots, const ExerciseVerdict* verdict);

// What a screen reader says of glyphs that take no input: each one's lit dots.
QString spokenMatrices(const std::vector<DotGridView::Matrix>& matrices);

} // namespace tochkomer
