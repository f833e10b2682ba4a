// SPDX-License-Identifier: GPL-3.0-or-later
// Formulas and figures in the tasks' texts stay whole on a line: wherever a window or a card
// wraps a text, "d = 5", "d − 1", "6–9: 4" and "2 · 3 = 6" never break inside.
#include "engine/tasks/exercise.h"
#include "engine/tasks/exercise_check.h"
#include "engine/tasks/exercise_texts.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace tochkomer {
namespace {

// The places inside a formula or a figure where an ordinary space or a bare dash would let a
// line break.
struct Fault {
    const char* what;
    std::regex pattern;
};

const std::vector<Fault>& breakableFormulas()
{
    static const std::vector<Fault> faults = {
        {"an ordinary space before a sign", std::regex("[ \\n](=|−|·)")},
        {"an ordinary space after a sign", std::regex("(=|−|·)[ \\n]")},
        {"a pair's dash with no word joiner after it", std::regex("\\d–(?!\\xE2\\x81\\xA0)")},
        {"an ordinary space between a pair and its distance", std::regex("\\d: \\d")},
        {"an ordinary space before a percent sign", std::regex(" %")},
        {"a hyphen between two digits", std::regex("\\d-\\d")},
    };
    return faults;
}

// A wrong answer of every kind: numbers off by one, the pairs of another code, dots not right.
ExerciseAnswer wrongAnswer(const Exercise& task)
{
    ExerciseAnswer answer = rightAnswer(task);
    answer.number += 1;
    answer.detects += 1;
    answer.corrects += 1;
    if (!answer.pairs.empty())
        answer.pairs.pop_back();
    answer.pairs.push_back({0, 9});
    answer.dots[0] = !answer.dots[0];
    answer.decodesTo = (answer.decodesTo + 1) % (DecodesToTie + 1);
    answer.notices = answer.notices < 0 ? 1 : 1 - answer.notices;
    return answer;
}

TEST(ExerciseLineBreaks, NoFormulaOrFigureBreaksInAnyTextOfVariantsOneToFourHundred)
{
    int checked = 0;
    for (int variant = FirstVariant; variant <= 400; ++variant)
        for (int level = FirstLevel; level <= LastLevel; ++level)
            for (int serial = 0; serial < 2; ++serial) {
                const Exercise task = makeExercise(variant, level, serial);
                std::vector<std::string> texts = {levelTitle(level), taskText(task), rightAnswerText(task)};
                for (const ExerciseAnswer& answer : {rightAnswer(task), ExerciseAnswer{}, wrongAnswer(task)}) {
                    texts.push_back(answerText(task, answer));
                    texts.push_back(explanationText(task, answer, checkAnswer(task, answer)));
                }
                for (const std::string& text : texts) {
                    ++checked;
                    for (const Fault& fault : breakableFormulas())
                        ASSERT_FALSE(std::regex_search(text, fault.pattern))
                            << fault.what << ", variant " << variant << ", level " << level << ": " << text;
                }
            }
    EXPECT_EQ(checked, 400 * 6 * 2 * 9);
}

// The check itself finds each fault where it is planted.
TEST(ExerciseLineBreaks, TheCheckFindsEachBreakablePlace)
{
    const std::vector<std::string> planted = {"d = 5", "d\u00A0= 5", "нужно d − 1", "2 ·\u00A03", "пара 6–9",
                                              "6–\u20609: 4", "0,00003 %", "пара 6-9"};
    for (const std::string& text : planted) {
        bool found = false;
        for (const Fault& fault : breakableFormulas())
            found |= std::regex_search(text, fault.pattern);
        EXPECT_TRUE(found) << text;
    }
    const std::string whole = "d\u00A0=\u00A05; 6–\u20609:\u00A04; d\u00A0−\u00A01; 2\u00A0·\u00A03";
    for (const Fault& fault : breakableFormulas())
        EXPECT_FALSE(std::regex_search(whole, fault.pattern)) << fault.what;
}

} // namespace
} // namespace tochkomer
