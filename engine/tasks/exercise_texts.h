// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/tasks/exercise_check.h"

#include <string>
#include <vector>

namespace tochkomer {

// The words of the tasks, in UTF-8, the same in the window, on the cards and in saved results.
// Every number agrees with its noun through engine/common/russian_words.h.

std::string kindTitle(ExerciseKind kind);
std::string levelTitle(int level);
std::string taskText(const Exercise& task);
// A decoding answer's first part as the list of choices names it: "цифра 3", or that it
// cannot choose; the second part: "заметит" or "не заметит".
std::string decodingChoiceText(int choice);
std::string noticeChoiceText(bool notices);
// How a text names dots: by their numbers 1–35 row by row, as the window's grids do, or by row
// and column ("3.2": row 3, column 2), as the printed cards' grids are labelled.
enum class DotNaming { Numbers, RowColumn };

// What an answer's text says for a number never given, which the class window reads back.
inline constexpr const char* UnsetNumberText = "не указано";

// An answer in a line: the student's, or the right one.
std::string answerText(const Exercise& task, const ExerciseAnswer& answer, DotNaming naming = DotNaming::Numbers);
std::string rightAnswerText(const Exercise& task, DotNaming naming = DotNaming::Numbers);
// Why the answer is right or not, after the check.
std::string explanationText(const Exercise& task, const ExerciseAnswer& answer, const ExerciseVerdict& verdict);

// The names of the dots set in `dots`, in order: "6", or "2.1" by row and column.
std::vector<std::string> dotNumbers(const Glyph& dots, DotNaming naming = DotNaming::Numbers);
// "точка 6", "точки 6, 9 и 12", "ни одной точки".
std::string dotsText(const Glyph& dots, DotNaming naming = DotNaming::Numbers);
// What a screen reader says of a glyph: "горят точки 1, 2 и 7", "горит точка 3".
std::string litDotsText(const Glyph& dots);
std::string pairText(DigitPair pair);

} // namespace tochkomer
