// SPDX-License-Identifier: GPL-3.0-or-later
// The words a task is drawn on: the cards and the question bank caption them from these, so a
// word with the wrong digit is a picture captioned wrong.
#include "engine/tasks/task_words.h"

#include "engine/walk/glyphs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tochkomer {
namespace {

TEST(TaskWords, EachWordIsItsDigitsOnceTheReceivedFirstWithNoDigitTheDesignedLast)
{
    // Three variants, every level and four tasks a level are tried, so that the branches for the
    // different kinds have tasks to work on.
    for (const int variant : {3, 512, 77777})
        for (int level = FirstLevel; level <= LastLevel; ++level)
            for (int serial = 0; serial < 4; ++serial) {
                const Exercise task = makeExercise(variant, level, serial);
                SCOPED_TRACE("variant " + std::to_string(variant) + ", level " + std::to_string(level) + ", task " +
                             std::to_string(serial + 1));
                const std::vector<TaskWord> words = taskWords(task);
                if (task.kind == ExerciseKind::DistancePower) {
                    EXPECT_TRUE(words.empty()) << "a distance's power is asked on no word";
                    continue;
                }
                // This is where the digits' words begin: 0 as a rule, 1 for a decoding task, whose
                // received word comes first. A decoding task with three digits thus has four
                // words.
                std::size_t first = 0;
                if (task.kind == ExerciseKind::Decoding) {
                    ASSERT_FALSE(words.empty());
                    EXPECT_LT(words[0].digit, 0) << "the word received is no digit's word: it would be captioned as one";
                    EXPECT_EQ(words[0].dots, task.received);
                    first = 1;
                }
                ASSERT_EQ(words.size(), first + task.digits.size()) << "every digit of the task once";
                std::vector<int> shown;
                for (std::size_t i = first; i < words.size(); ++i) {
                    const TaskWord& word = words[i];
                    // The range is asserted before the digit is used as an index into the task's
                    // font and the standard glyphs.
                    ASSERT_GE(word.digit, 0);
                    ASSERT_LT(word.digit, DigitCount);
                    shown.push_back(word.digit);
                    EXPECT_EQ(word.dots, task.font[word.digit]) << "digit " << word.digit << " drawn with another word";
                    // The marks are relative to the standard glyphs, not to the other words of the
                    // task: a dot is marked exactly where the task's font departs from Glyphs.
                    for (int dot = 0; dot < GlyphDots; ++dot)
                        EXPECT_EQ(bool(word.changed[dot]), task.font[word.digit][dot] != Glyphs[word.digit][dot])
                            << "digit " << word.digit << ", dot " << dot + 1 << ": framed as changed or not, wrongly";
                }
                if (task.kind == ExerciseKind::Design) {
                    // The designed digit stands outside the ascending order. It is checked at the
                    // end and then taken off, so that the order check below sees only the others.
                    EXPECT_EQ(shown.back(), task.designDigit) << "the digit to change is drawn last";
                    shown.pop_back();
                    EXPECT_EQ(std::count(shown.begin(), shown.end(), task.designDigit), 0);
                }
                EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end())) << "the digits in their order";
                // The task's own digits, less the designed one, must equal what is left. With
                // digits 2, 5, 7 and 5 designed, the words come as 2, 7, 5; taking 5 off both
                // sides leaves 2, 7.
                std::vector<int> expected = task.digits;
                if (task.kind == ExerciseKind::Design)
                    expected.erase(std::find(expected.begin(), expected.end(), task.designDigit));
                EXPECT_EQ(shown, expected);
            }
}

} // namespace
} // namespace tochkomer
