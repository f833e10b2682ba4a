// SPDX-License-Identifier: GPL-3.0-or-later
// The grids a task is asked on in the tasks window: the word received first, under «принято»,
// then each digit of the task under its number with its own dots; a design's digit is not among
// them, since the answer's grid is that digit.
#include "board/task_glyphs.h"

#include <gtest/gtest.h>

namespace tochkomer {
namespace {

TEST(TaskGlyphs, EachTaskShowsItsReceivedWordAndItsDigitsButTheDesignedOne)
{
    for (int level = FirstLevel; level <= LastLevel; ++level)
        for (const int variant : {1, 17, 400}) {
            const Exercise task = makeExercise(variant, level, 0);
            SCOPED_TRACE("variant " + std::to_string(variant) + ", level " + std::to_string(level));
            std::vector<QString> want;
            std::vector<Glyph> dots;
            if (task.kind == ExerciseKind::Decoding) {
                want.push_back(QStringLiteral("принято"));
                dots.push_back(task.received);
            }
            if (task.kind != ExerciseKind::DistancePower)
                for (const int digit : task.digits)
                    if (task.kind != ExerciseKind::Design || digit != task.designDigit) {
                        want.push_back(QString::number(digit));
                        dots.push_back(task.font[digit]);
                    }
            std::vector<QString> captions;
            std::vector<Glyph> shown;
            for (const DotGridView::Matrix& matrix : taskMatrices(task, false)) {
                captions.push_back(matrix.caption);
                shown.push_back(matrix.dots);
            }
            EXPECT_EQ(captions, want);
            EXPECT_EQ(shown, dots) << "a grid's dots are not its word's";
        }
}

} // namespace
} // namespace tochkomer
