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
// Version 1 asked the decoding task in these words, and files of that version are told by them.
inline constexpr const char* FirstVersionDecodingQuestion =
    "Передали одну из цифр, и по дороге исказились от 1 до 3 точек. Что даст декодирование принятого слова по "
    "ближайшему кодовому слову?";
// A decoding answer's first part as the list of choices names it: "цифра 3", or that it
// cannot choose (version 1 also: that the error does not show); the second part: "заметит" or
// "не заметит".
std::string decodingChoiceText(int choice);
std::string noticeChoiceText(bool notices);
// What an answer's text says for a number never given, which the class window reads back.
inline constexpr const char* UnsetNumberText = "не указано";

// An answer in a line: the student's, or the right one.
// A dot is named by its row and column ("3.2": row 3, column 2), as every grid is numbered, in
// the windows and on the cards.
std::string answerText(const Exercise& task, const ExerciseAnswer& answer);
std::string rightAnswerText(const Exercise& task);
// For the key of a design task: how to check any answer, not only the example's.
std::string designCheckText(const Exercise& task);
// Why the answer is right or not, after the check.
std::string explanationText(const Exercise& task, const ExerciseAnswer& answer, const ExerciseVerdict& verdict);

// The names of the dots set in `dots`, in order, by row and column: "2.1", "3.5".
std::vector<std::string> dotNumbers(const Glyph& dots);
// "точка 2.1", "точки 1.1, 2.4 и 3.2", "ни одной точки".
std::string dotsText(const Glyph& dots);
// What a screen reader says of a glyph: "горят точки 1.1, 1.2 и 2.2", "горит точка 1.3".
std::string litDotsText(const Glyph& dots);
std::string pairText(DigitPair pair);

} // namespace tochkomer
