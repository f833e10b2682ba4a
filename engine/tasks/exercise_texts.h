// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/tasks/exercise_check.h"

#include <string>

namespace tochkomer {

// The words of the tasks, in UTF-8, the same in the window, on the cards and in saved results.

std::string kindTitle(ExerciseKind kind);
std::string levelTitle(int level);
std::string taskText(const Exercise& task);
// A decoding answer as the list of choices names it.
std::string decodingChoiceText(int choice);
// An answer in a line: the student's, or the right one.
std::string answerText(const Exercise& task, const ExerciseAnswer& answer);
std::string rightAnswerText(const Exercise& task);
// Why the answer is right or not, after the check.
std::string explanationText(const Exercise& task, const ExerciseAnswer& answer, const ExerciseVerdict& verdict);

// "1 точка", "2 точки", "5 точек".
std::string countOf(int n, const char* one, const char* few, const char* many);
// 1-based dot numbers of the dots set in `dots`: "3, 8, 12", or "нет".
std::string dotList(const Glyph& dots);
std::string pairText(DigitPair pair);

} // namespace tochkomer
