// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/tasks/task_words.h"

namespace tochkomer {

std::vector<TaskWord> taskWords(const Exercise& task)
{
    std::vector<TaskWord> words;
    // Takes the dots from the task's own font and marks with 1 each one that differs from Glyphs,
    // so an unchanged digit has no marks.
    const auto word = [&](int digit) {
        TaskWord made{task.font[digit], digit, {}};
        for (int dot = 0; dot < GlyphDots; ++dot)
            made.changed[dot] = task.font[digit][dot] != Glyphs[digit][dot];
        return made;
    };
    switch (task.kind) {
    case ExerciseKind::PairDistance:
    case ExerciseKind::DifferingDots:
    case ExerciseKind::SmallCode:
        for (const int digit : task.digits)
            words.push_back(word(digit));
        break;
    case ExerciseKind::DistancePower: break;
    case ExerciseKind::Decoding:
        // The received word belongs to no digit, so there is no font glyph to compare it with and
        // its marks stay empty.
        words.push_back({task.received, -1, {}});
        for (const int digit : task.digits)
            words.push_back(word(digit));
        break;
    case ExerciseKind::Design:
        // The designed digit is passed over here and added after the loop, which puts it last
        // wherever it stands in task.digits.
        for (const int digit : task.digits)
            if (digit != task.designDigit)
                words.push_back(word(digit));
        words.push_back(word(task.designDigit));
        break;
    }
    return words;
}

} // namespace tochkomer
