// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/tasks/first_version_answers.h"

namespace tochkomer {

namespace {

// Dots are held from index 0 but written from 1, so set dots 0 and 7 give "1, 8". With no dot set
// the word "нет" stands in, and the callers' "точки " is never left without an ending.
std::string numberedDotList(const Glyph& dots)
{
    std::string text;
    for (int dot = 0; dot < GlyphDots; ++dot)
        if (dots[dot])
            text += (text.empty() ? "" : ", ") + std::to_string(dot + 1);
    return text.empty() ? "нет" : text;
}

// Pairs keep the order in which the answer holds them, since nothing is sorted here: {1, 7} and
// {3, 8} give "1–7, 3–8".
std::string pairList(const std::vector<DigitPair>& pairs)
{
    std::string text;
    for (const DigitPair pair : pairs)
        text += (text.empty() ? "" : ", ") + std::to_string(pair.first) + "–" + std::to_string(pair.second);
    return text.empty() ? "нет" : text;
}

// The special outcomes must be tested before the last line, which would otherwise print their
// values as if they were digits.
std::string decodingChoice(int choice)
{
    if (choice < 0)
        return "не выбрано";
    if (choice == DecodesToTie)
        return "нельзя исправить: несколько ближайших";
    if (choice == DecodesUnnoticed)
        return "ошибка не видна: это кодовое слово";
    return "цифра " + std::to_string(choice);
}

} // namespace

std::string firstVersionAnswerText(const Exercise& task, const ExerciseAnswer& answer)
{
    switch (task.kind) {
    case ExerciseKind::PairDistance:
        return std::to_string(answer.number);
    case ExerciseKind::DifferingDots:
        return "точки " + numberedDotList(answer.dots);
    case ExerciseKind::SmallCode:
        return "d = " + std::to_string(answer.number) + "; пары " + pairList(answer.pairs);
    case ExerciseKind::DistancePower:
        return "обнаруживает " + std::to_string(answer.detects) + ", исправляет " + std::to_string(answer.corrects);
    case ExerciseKind::Decoding:
        return decodingChoice(answer.decodesTo);
    case ExerciseKind::Design:
        return "изменены точки " + numberedDotList(answer.dots);
    }
    // Reached only by a kind outside the cases above, which gives an empty text.
    return {};
}

} // namespace tochkomer
