// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/tasks/exercise_check.h"

namespace tochkomer::testing {

// An answer that earns no point for any kind of task: every number one off, the next decoding
// choice and the other notice, and for the differing dots one missed and one marked that does
// not differ.
inline ExerciseAnswer wrongAnswer(const Exercise& task)
{
    ExerciseAnswer answer = rightAnswer(task);
    answer.number += 1;
    answer.detects += 1;
    answer.corrects += 1;
    answer.decodesTo = (task.decodesTo + 1) % (DecodesToTie + 1);
    answer.notices = 1 - int(task.noticed);
    answer.dots = Glyph{};
    if (task.kind == ExerciseKind::DifferingDots) {
        answer.dots = task.differing;
        for (int dot = 0;; ++dot)
            if (task.differing[dot]) {
                answer.dots[dot] = 0;
                break;
            }
        for (int dot = 0;; ++dot)
            if (!task.differing[dot]) {
                answer.dots[dot] = 1;
                break;
            }
    }
    return answer;
}

} // namespace tochkomer::testing
