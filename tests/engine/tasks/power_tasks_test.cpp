// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/tasks/exercise_session.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>

namespace tochkomer {
namespace {

// Level 4 as a student meets it: a run from level 4, its answers right or wrong by `wrong`
// (bit i: the level's i-th task answered wrong), a similar task after each wrong one.
std::vector<Exercise> levelFourOfRun(int variant, TaskSetting setting, unsigned wrong)
{
    ExerciseSession session(variant, 4, setting);
    std::vector<Exercise> asked;
    while (!session.finished() && session.current().level == 4) {
        const Exercise task = session.current();
        asked.push_back(task);
        ExerciseAnswer answer = rightAnswer(task);
        if (wrong >> (asked.size() - 1) & 1)
            answer.number = answer.detects = -1;
        session.answer(answer, 1);
    }
    return asked;
}

// However a run goes, in a training or an exam, it asks the least distance that detects and the
// least that corrects as often, give or take one; and a class's first level-4 tasks are each of
// the three ways for a third of the variants.
TEST(PowerTasks, EveryRunAsksDetectionAndCorrectionAlike)
{
    constexpr int Variants = 400;
    std::array<int, 3> firstAsked{};
    for (const TaskSetting setting : {TaskSetting::Training, TaskSetting::Exam})
        for (int variant = 1; variant <= Variants; ++variant) {
            for (unsigned wrong = 0; wrong < 16; ++wrong) {
                const std::vector<Exercise> asked = levelFourOfRun(variant, setting, wrong);
                int detect = 0, correct = 0;
                std::string ways;
                for (const Exercise& task : asked) {
                    detect += task.power == PowerQuestion::LeastToDetect;
                    correct += task.power == PowerQuestion::LeastToCorrect;
                    ways += task.power == PowerQuestion::WhatItBuys ? " buys" : task.power == PowerQuestion::LeastToDetect
                                                                                  ? " detect"
                                                                                  : " correct";
                }
                ASSERT_LE(std::abs(detect - correct), 1)
                    << variantLabel(variant, setting) << ", wrong answers " << wrong << ": the run asks" << ways;
            }
            if (setting == TaskSetting::Training)
                ++firstAsked[std::size_t(makeExercise(variant, 4, 0).power)];
        }
    for (const int count : firstAsked)
        EXPECT_LE(std::abs(3 * count - Variants), 3) << "of " << Variants << " variants, " << count
                                                     << " ask one way first, not a third";
}

} // namespace
} // namespace tochkomer
