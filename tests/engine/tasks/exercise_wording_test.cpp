// SPDX-License-Identifier: GPL-3.0-or-later
// What the tasks ask and say: the decoding task's two questions, the credit for nearly right
// answers, tasks that never repeat within a variant, and texts that agree in number.
#include "engine/code/code_analysis.h"
#include "engine/tasks/exercise.h"
#include "engine/tasks/exercise_check.h"
#include "engine/tasks/exercise_session.h"
#include "engine/tasks/exercise_texts.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>

namespace tochkomer {
namespace {

// Checks what the tasks ask, how nearly right answers are credited and how the texts read. Tasks
// are made by variant, level and serial; their question, answer and explanation texts are then
// searched for phrases that must appear or for patterns that must not. Tests that need a task of a
// certain sort walk up the variants from the first until one turns up, so they follow the
// generator instead of fixed numbers. Explanations are built from a task, an answer and the
// verdict on that same answer, and the three must belong together.
DecodingCase caseOf(const Exercise& task)
{
    // A tie comes first because `decodesTo` then holds no digit that could be compared with the
    // one sent.
    if (task.decodesTo == DecodesToTie)
        return DecodingCase::Tie;
    if (!task.noticed)
        return DecodingCase::Unnoticed;
    // Here the error was noticed and one digit is nearest; the question left is whether it is the
    // digit that was sent.
    return task.decodesTo == task.sentDigit ? DecodingCase::Corrected : DecodingCase::WrongDigit;
}

std::map<DecodingCase, Exercise> oneDecodingTaskOfEachCase()
{
    std::map<DecodingCase, Exercise> found;
    // The loop ends only when all four cases have turned up; it has no other limit, so a generator
    // that stopped giving one of them would keep it running.
    for (int variant = FirstVariant; found.size() < 4; ++variant) {
        const Exercise task = makeExercise(variant, int(ExerciseKind::Decoding), 0);
        // emplace leaves an existing entry alone, so each case keeps the task of the lowest
        // variant that shows it.
        found.emplace(caseOf(task), task);
    }
    return found;
}

TEST(DecodingTask, EachCaseIsAskedAsTwoQuestionsWithAPointForEach)
{
    const std::map<DecodingCase, Exercise> tasks = oneDecodingTaskOfEachCase();
    // These are fragments to look for, not whole answers: the digit put out differs from task to
    // task, so the first two cases can share one phrase.
    const std::map<DecodingCase, std::string> rightText = {
        {DecodingCase::Corrected, "ошибку заметит"},
        {DecodingCase::WrongDigit, "ошибку заметит"},
        {DecodingCase::Tie, "не может выбрать: несколько ближайших; ошибку заметит"},
        {DecodingCase::Unnoticed, "ошибку не заметит"},
    };
    for (const auto& [kind, task] : tasks) {
        const std::string name = "case " + std::to_string(int(kind));
        const ExerciseAnswer right = rightAnswer(task);
        EXPECT_NE(answerText(task, right).find(rightText.at(kind)), std::string::npos) << name << ": " << answerText(task, right);
        if (kind == DecodingCase::Unnoticed || kind == DecodingCase::WrongDigit) {
            EXPECT_NE(task.decodesTo, task.sentDigit) << name << ": the receiver puts out another digit";
        }

        ExerciseAnswer wrongDigit = right;
        // Steps to the next choice, with DecodesToTie wrapping round to 0, so the result differs
        // from the right one whatever that was.
        wrongDigit.decodesTo = (right.decodesTo + 1) % (DecodesToTie + 1);
        ExerciseAnswer wrongNotice = right;
        // A right answer holds 0 or 1 here, and subtracting from 1 turns one into the other.
        wrongNotice.notices = 1 - right.notices;
        ExerciseAnswer bothWrong = wrongDigit;
        bothWrong.notices = wrongNotice.notices;
        // The two questions are scored apart, one point each, so spoiling either leaves 1 and
        // spoiling both leaves 0. In the case of a tie, too, the notice can still earn its point.
        const std::pair<const ExerciseAnswer*, int> answers[] = {{&right, 2}, {&wrongDigit, 1}, {&wrongNotice, 1}, {&bothWrong, 0}};
        for (const auto& [answer, points] : answers)
            EXPECT_EQ(checkAnswer(task, *answer).points, points) << name << ", answered " << answerText(task, *answer);
    }
    // The word that is another digit's code word puts that digit out; the old single choice
    // scored only "the error does not show" there.
    const Exercise& unnoticed = tasks.at(DecodingCase::Unnoticed);
    // This is why the error does not show: the flips turned the sent word exactly into another
    // digit's word, at distance 0 from it.
    EXPECT_EQ(unnoticed.received, unnoticed.font[unnoticed.decodesTo]);
}

TEST(DecodingTask, TheFourCasesComeInRoughlyEqualShares)
{
    std::map<DecodingCase, int> counts;
    const int tasks = 2000;
    for (int variant = FirstVariant; variant < FirstVariant + tasks; ++variant)
        ++counts[caseOf(makeExercise(variant, int(ExerciseKind::Decoding), 0))];
    // With 2000 tasks the tolerance allows 420 to 580 of each case. A case that was not met is
    // read as 0 through operator[] and fails the comparison.
    for (const DecodingCase kind : {DecodingCase::Corrected, DecodingCase::WrongDigit, DecodingCase::Tie, DecodingCase::Unnoticed})
        EXPECT_NEAR(double(counts[kind]) / tasks, 0.25, 0.04) << "case " << int(kind);
}

TEST(DifferingDotsTask, OneDotWrongEarnsOnePoint)
{
    const Exercise task = makeExercise(1, int(ExerciseKind::DifferingDots), 0);
    int firstDiffering = 0, firstSame = 0;
    // Needs at least one differing dot, as the next loop needs one that is the same; neither
    // checks the end of the glyph.
    while (!task.differing[firstDiffering])
        ++firstDiffering;
    while (task.differing[firstSame])
        ++firstSame;
    struct Case {
        const char* what;
        // The first clears a dot that should be marked, the second marks one that should not be.
        // Each alone is a single fault and earns 1; both together are two faults and earn 0.
        bool missOne, addOne;
        int points;
        const char* says;
    };
    const Case cases[] = {
        {"all right", false, false, 2, "Верно."},
        {"one missed", true, false, 1, "Пропущена точка"},
        {"one extra", false, true, 1, "Лишняя точка"},
        {"one missed and one extra", true, true, 0, "(обведена синим)"},
    };
    for (const Case& c : cases) {
        ExerciseAnswer answer;
        // Only the dots are filled in, so the points in this test come from the dots alone.
        answer.dots = task.differing;
        if (c.missOne)
            answer.dots[firstDiffering] = 0;
        if (c.addOne)
            answer.dots[firstSame] = 1;
        const ExerciseVerdict verdict = checkAnswer(task, answer);
        EXPECT_EQ(verdict.points, c.points) << c.what;
        // Looks for a fragment only, since the full explanation also names the dots.
        EXPECT_NE(explanationText(task, answer, verdict).find(c.says), std::string::npos)
            << c.what << ": " << explanationText(task, answer, verdict);
    }
}

TEST(ExerciseVariety, NoTaskOfAVariantAsksWhatAnEarlierOneOfItsLevelAsked)
{
    const int mostSerials = ExerciseSession::TasksPerLevel * 2; // each first task may bring a similar one
    for (int variant = FirstVariant; variant <= 400; ++variant)
        for (int level = FirstLevel; level <= LastLevel; ++level) {
            // All the tasks of a level are kept, because each is compared with every later one and
            // not just with its neighbour. With four serials that makes six pairs.
            std::vector<Exercise> tasks;
            for (int serial = 0; serial < mostSerials; ++serial)
                tasks.push_back(makeExercise(variant, level, serial));
            for (std::size_t a = 0; a < tasks.size(); ++a)
                for (std::size_t b = a + 1; b < tasks.size(); ++b)
                    EXPECT_FALSE(sameQuestion(tasks[a], tasks[b]))
                        << "variant " << variant << ", level " << level << ": tasks " << a << " and " << b;
            if (level == int(ExerciseKind::DifferingDots)) {
                // Compares all four tasks of level 2, similar ones included, with the planned
                // tasks of level 1.
                for (int serial = 0; serial < ExerciseSession::TasksPerLevel; ++serial)
                    for (const Exercise& task : tasks) {
                        // Comparing the lists directly is enough because a task's digits are kept
                        // in rising order: the same pair cannot appear as 3 6 in one and 6 3 in
                        // the other.
                        EXPECT_NE(task.digits, makeExercise(variant, FirstLevel, serial).digits)
                            << "variant " << variant << ": level 2 marks the pair level 1 just counted";
                    }
            }
        }
}

// Compares the first task of each variant from 1 to 999 with that of the next, so the last pair is
// 999 and 1000. Variants farther apart are not compared.
TEST(ExerciseVariety, NeighbouringVariantsNeverShareAPairOrADistancesTask)
{
    // Levels with few possible tasks hand neighbouring variants, as a classroom gets them,
    // different ones.
    for (int variant = FirstVariant; variant < 1000; ++variant)
        for (const ExerciseKind kind : {ExerciseKind::PairDistance, ExerciseKind::DifferingDots, ExerciseKind::DistancePower})
            EXPECT_FALSE(sameQuestion(makeExercise(variant, int(kind), 0), makeExercise(variant + 1, int(kind), 0)))
                << "variants " << variant << " and " << variant + 1 << ", level " << int(kind);
}

TEST(ExerciseVariety, ADistancesTaskAsksEitherWay)
{
    std::map<PowerQuestion, int> asked;
    for (int variant = FirstVariant; variant <= 290; ++variant) {
        const Exercise task = makeExercise(variant, int(ExerciseKind::DistancePower), 0);
        ++asked[task.power];
        // That question is answered with two numbers, detected and corrected, and not with the
        // single `number` tried below.
        if (task.power == PowerQuestion::WhatItBuys)
            continue;
        ExerciseAnswer answer;
        answer.number = task.distance;
        EXPECT_EQ(checkAnswer(task, answer).points, PointsPerTask) << taskText(task);
        // One less than the least distance is a near miss, but this question has one number and
        // gives no half credit for it.
        answer.number = task.distance - 1;
        EXPECT_EQ(checkAnswer(task, answer).points, 0) << taskText(task);
        const std::string why = explanationText(task, answer, checkAnswer(task, answer));
        EXPECT_NE(why.find("d не меньше " + std::to_string(task.distance)), std::string::npos) << why;
    }
    // An entry appears in the map only when its kind is met, so the size counts the kinds seen. It
    // has to be read before the lines below, whose operator[] would add a missing kind.
    EXPECT_EQ(asked.size(), 3u);
    EXPECT_GE(asked[PowerQuestion::LeastToDetect], 50);
    EXPECT_GE(asked[PowerQuestion::LeastToCorrect], 50);
}

TEST(ExerciseVariety, ASimilarTaskIsNeverTheOneJustFailed)
{
    for (int variant = FirstVariant; variant <= 200; ++variant) {
        ExerciseSession session(variant, FirstLevel);
        // Every task is failed, which brings the similar ones in. The loop still ends, because a
        // failed similar task brings no further one: at most 6 · 2 · 2 = 24 answers for a variant.
        while (!session.finished()) {
            // A copy, taken before the answer moves the session on to another task.
            const Exercise failed = session.current();
            ExerciseAnswer nothing;
            session.answer(nothing, 1.0);
            // The end is checked first, as after the last answer there is no task left to compare.
            // A similar task follows at once, so `failed` is the one it stands in for.
            if (!session.finished() && session.currentIsRepeat()) {
                EXPECT_FALSE(sameQuestion(failed, session.current())) << "variant " << variant << ", level " << failed.level;
            }
        }
    }
}

// Every text the tasks produce, for right and wrong answers, with no number that disagrees
// with its noun and no list under a label of the wrong number.
TEST(ExerciseWording, NoTextBreaksNumberAgreement)
{
    // The patterns run over the bytes of UTF-8 text, so the no-break space is written as C2 A0 and
    // Russian words are matched as groups, not as sets of letters. In the first, the lookahead
    // keeps the point inside "3.2" from passing for the end of a sentence: "точки 3.2." is a
    // fault, while "точки 3.2, 4.1" is not.
    const std::pair<const char*, std::regex> faults[] = {
        // An item is a dot, "3.2" by row and column, or a pair, "6–9" with a word joiner (U+2060)
        // after its dash.
        {"a plural label before one item",
         std::regex("(точки|пары) \\d+(\\.\\d+|–(\xE2\x81\xA0)?\\d+)?([.;)](?!\\d)|$)")},
        {"a singular label before a list",
         std::regex("(точка|пара) \\d+(\\.\\d+|–(\xE2\x81\xA0)?\\d+)?(, | и )\\d")},
        {"one with a plural noun", std::regex("(^|[^\\d])1\xC2\xA0(точки|точек|пары|пар|изменений)")},
        {"a plural verb with one", std::regex("(исказились|изменены) 1\xC2\xA0")},
        {"a singular verb with many", std::regex("исказилась ([02-9]|1\\d)")},
        {"\"нет\" after a label", std::regex("(точки|пары) нет")},
        {"no comma after \"например\"", std::regex("например [^,:]")},
        // The student is "вы", with a capital only where a sentence starts.
        {"\"Вы\" inside a sentence", std::regex("[^.!?] Вы ")},
        {"\"вы\" starting a sentence", std::regex("(^|[.!?] )вы ")},
    };
    for (int variant = FirstVariant; variant <= 300; ++variant)
        for (int level = FirstLevel; level <= LastLevel; ++level)
            for (int serial = 0; serial < 2; ++serial) {
                const Exercise task = makeExercise(variant, level, serial);
                std::vector<std::string> texts = {taskText(task), rightAnswerText(task)};
                // The empty answer brings out the wording for nothing given, which the right
                // answer does not reach.
                for (const ExerciseAnswer& answer : {rightAnswer(task), ExerciseAnswer{}}) {
                    texts.push_back(answerText(task, answer));
                    texts.push_back(explanationText(task, answer, checkAnswer(task, answer)));
                }
                for (const std::string& text : texts) {
                    // "у пары 6–9" is the genitive of one pair, spelt as the plural is.
                    const std::string nominative = std::regex_replace(text, std::regex("у пары "), "у паре ");
                    // The copy with the genitive respelt is what gets searched, so "у пары 6–9."
                    // does not set off the rule on a plural label before one item; the message
                    // still shows the text as it was.
                    for (const auto& [fault, pattern] : faults)
                        EXPECT_FALSE(std::regex_search(nominative, pattern)) << fault << ": " << text;
                }
            }
}

TEST(ExerciseWording, ExplanationsSayWhy)
{
    // Level 3 lists every pair's distance and says that d is the smallest of them.
    const Exercise code = makeExercise(1, int(ExerciseKind::SmallCode), 0);
    const std::string codeText = explanationText(code, ExerciseAnswer{}, checkAnswer(code, ExerciseAnswer{}));
    // Each pair's label has to be followed by a colon and a no-break space, so a pair merely
    // mentioned elsewhere in the text does not count as listed.
    for (std::size_t a = 0; a < code.digits.size(); ++a)
        for (std::size_t b = a + 1; b < code.digits.size(); ++b)
            EXPECT_NE(codeText.find(pairText({code.digits[a], code.digits[b]}) + ":\u00A0"), std::string::npos) << codeText;
    EXPECT_NE(codeText.find("наименьшее из них: d\u00A0=\u00A0" + std::to_string(code.distance)), std::string::npos)
        << codeText;

    // Level 4 in words, naming the number that was wrong.
    Exercise power = makeExercise(1, int(ExerciseKind::DistancePower), 0);
    // Goes through the serials until a task gives a distance of at least 5, where two errors or
    // more can be corrected. For d = 5 the right numbers are 4 and 2.
    for (int serial = 1; power.givenDistance < 5; ++serial)
        power = makeExercise(1, int(ExerciseKind::DistancePower), serial);
    ExerciseAnswer halfRight = rightAnswer(power);
    // Spoils one number of the two, so the text must name this one as wrong and must not name the
    // other.
    halfRight.corrects += 1;
    const std::string powerText = explanationText(power, halfRight, checkAnswer(power, halfRight));
    EXPECT_NE(powerText.find("половина числа d\u00A0−\u00A01, округлённая в меньшую сторону"), std::string::npos)
        << powerText;
    EXPECT_NE(powerText.find("Неверно число исправляемых ошибок"), std::string::npos) << powerText;
    EXPECT_EQ(powerText.find("Неверно число обнаруживаемых ошибок"), std::string::npos) << powerText;
    EXPECT_EQ(powerText.find("⌊"), std::string::npos) << "a notation 15-year-olds do not know: " << powerText;
}

// The explanations' figures and verbs as a pupil reads them: "горит" with one lit dot and
// "горят" with more; the correcting task's "2 · t = 2t", worked out right, and the d it leads to;
// "some dots changed" only where they are.
TEST(ExerciseWording, TheExplanationsWorkTheirFiguresOutAndTheVerbAgrees)
{
    Glyph one{}, two{};
    one[4] = 1;
    two[4] = two[5] = 1;
    EXPECT_TRUE(litDotsText(one).starts_with("горит ")) << litDotsText(one);
    EXPECT_TRUE(litDotsText(two).starts_with("горят ")) << litDotsText(two);

    int seen = 0;
    for (int variant = FirstVariant; variant <= 60; ++variant)
        for (int serial = 0; serial < 4; ++serial) {
            const Exercise task = makeExercise(variant, int(ExerciseKind::DistancePower), serial);
            if (task.power != PowerQuestion::LeastToCorrect)
                continue;
            ++seen;
            // The formula is kept on one line by no-break spaces; read as plain ones here.
            std::string text = explanationText(task, rightAnswer(task), checkAnswer(task, rightAnswer(task)));
            // The first two are spaces of a kind and become plain ones, while the word joiner has
            // no width and is removed. Each is replaced until none is found, which ends because no
            // replacement contains the character looked for.
            for (const std::string noBreak : {"\u00A0", "\u202F", "\u2060"})
                for (std::size_t at; (at = text.find(noBreak)) != std::string::npos;)
                    text.replace(at, noBreak.size(), noBreak == "\u2060" ? "" : " ");
            const std::string t = std::to_string(task.givenErrors);
            // For three errors the text must read "2 · 3 = 6, то есть d не меньше 7.", the product
            // and then one more.
            EXPECT_NE(text.find("2 · " + t + " = " + std::to_string(2 * task.givenErrors) + ", то есть d не меньше " +
                                std::to_string(2 * task.givenErrors + 1) + "."),
                      std::string::npos)
                << text;
        }
    EXPECT_GT(seen, 0) << "no task asked for the least distance to correct errors";

    // A small code's task says that some dots are changed exactly when its words are not the
    // program's own.
    int changed = 0, unchanged = 0;
    for (int variant = FirstVariant; variant <= 100; ++variant) {
        const Exercise task = makeExercise(variant, int(ExerciseKind::SmallCode), 0);
        // Only the words of the task's own digits are compared with the program's, so a change to
        // a digit outside the code would not count.
        bool differs = false;
        for (const int digit : task.digits)
            differs = differs || task.font[digit] != Glyphs[digit];
        (differs ? changed : unchanged) += 1;
        EXPECT_EQ(taskText(task).find("некоторые точки изменены") != std::string::npos, differs)
            << "variant " << variant << ": " << taskText(task);
    }
    // The check above compares two yes-or-no values. It would prove little if all the tasks fell
    // on one side, so both kinds must have been met.
    EXPECT_GT(changed, 0);
    EXPECT_GT(unchanged, 0);
}

// The first task of a level, over the variants from 1, that `fits`.
template <typename Fits>
Exercise firstTask(ExerciseKind kind, Fits fits)
{
    // The only way out is a task that fits, so the predicate must be one that some variant
    // satisfies. Serials are tried before the next variant, which makes the result the same on
    // each run.
    for (int variant = FirstVariant;; ++variant)
        for (int serial = 0; serial < 4; ++serial)
            if (const Exercise task = makeExercise(variant, int(kind), serial); fits(task))
                return task;
}

// The words a teacher would use, in the texts a student reads after a check.
TEST(ExerciseWording, ExplanationsAreWordedAsATeacherWouldSayThem)
{
    // With one closest pair and at least three digits, there is sure to be a pair that is not
    // closest to tick wrongly.
    const Exercise code = firstTask(ExerciseKind::SmallCode, [](const Exercise& task) {
        return task.closest.size() == 1 && task.digits.size() >= 3;
    });
    ExerciseAnswer extraPair = rightAnswer(code);
    // Takes the first two digits, or the first and third if the first two are the closest pair. As
    // that pair is the only one, the other is farther apart than d.
    const DigitPair other = code.closest.front() == DigitPair{code.digits[0], code.digits[1]}
                                ? DigitPair{code.digits[0], code.digits[2]}
                                : DigitPair{code.digits[0], code.digits[1]};
    extraPair.pairs.push_back(other);
    ExerciseAnswer noPairs = rightAnswer(code);
    // The distance stays right, so the text must find fault only with the missing pairs.
    noPairs.pairs.clear();

    const Exercise detect = firstTask(ExerciseKind::DistancePower, [](const Exercise& task) {
        return task.power == PowerQuestion::LeastToDetect;
    });
    const Exercise weak = firstTask(ExerciseKind::DistancePower, [](const Exercise& task) {
        return task.power == PowerQuestion::WhatItBuys && task.givenDistance == 2;
    });
    ExerciseAnswer weakHalf = rightAnswer(weak);
    // With d = 2 one error is detected and none corrected, so claiming 1 spoils half of the
    // answer.
    weakHalf.corrects = 1;
    const Exercise design = makeExercise(1, int(ExerciseKind::Design), 0);
    // One dot flipped where the changed word differs from its nearest: that pair comes nearer.
    int nearest = -1;
    // Finds the digit nearest to the one being designed; a negative `nearest` means that none has
    // been looked at yet. The designed digit is left out, since its distance to itself is 0.
    for (const int digit : design.digits)
        if (digit != design.designDigit &&
            (nearest < 0 || wordDistance(design.font[digit], design.font[design.designDigit]) <
                                wordDistance(design.font[nearest], design.font[design.designDigit])))
            nearest = digit;
    ExerciseAnswer nearer;
    for (int dot = 0; dot < GlyphDots; ++dot)
        if (design.font[nearest][dot] != design.font[design.designDigit][dot]) {
            // Makes the changed word agree with its nearest in one more dot, so their distance
            // drops by one. The target lies above the distance the code had before, so this answer
            // is sure to miss it.
            nearer.dots[dot] = 1;
            break;
        }
    const ExerciseVerdict nearerVerdict = checkAnswer(design, nearer);

    const std::string nbsp = "\u00A0";
    const struct {
        const char* what;
        // Computed while the table is built, each text with a verdict on the very answer it
        // explains.
        std::string text;
        std::string says;
    } cases[] = {
        {"the small code's question", taskText(code), "все пары цифр, расстояние между которыми равно d."},
        {"the pair at d", explanationText(code, rightAnswer(code), checkAnswer(code, rightAnswer(code))),
         "Такое расстояние — у пары " + pairText(code.closest.front()) + "."},
        {"an extra pair named", explanationText(code, extraPair, checkAnswer(code, extraPair)),
         "Расстояние d найдено верно, но отмечены не те пары: лишняя " + pairText(other) + "."},
        {"no pair ticked", explanationText(code, noPairs, checkAnswer(code, noPairs)),
         "Расстояние d найдено верно, но пары не отмечены."},
        {"the least d to detect", explanationText(detect, rightAnswer(detect), checkAnswer(detect, rightAnswer(detect))),
         "нужно, чтобы d" + nbsp + "−" + nbsp + "1 было не меньше " + std::to_string(detect.givenErrors)},
        {"what d = 2 corrects", explanationText(weak, weakHalf, checkAnswer(weak, weakHalf)),
         "и не гарантирует исправления даже одной ошибки"},
        {"half right", explanationText(weak, weakHalf, checkAnswer(weak, weakHalf)), "Частично верно. "},
        {"up to", explanationText(weak, rightAnswer(weak), checkAnswer(weak, rightAnswer(weak))),
         "всегда обнаруживает не более 1" + nbsp + "ошибки"},
        {"a target reached", explanationText(design, rightAnswer(design), checkAnswer(design, rightAnswer(design))),
         "стало " + std::to_string(checkAnswer(design, rightAnswer(design)).reachedDistance) + " — цель (не меньше " +
             std::to_string(design.target) + ") достигнута."},
        {"no dot changed", explanationText(design, ExerciseAnswer{}, checkAnswer(design, ExerciseAnswer{})),
         "Вы не изменили ни одной точки. Хватит "},
        {"a dot changed, the target missed", explanationText(design, nearer, nearerVerdict),
         "Вы изменили 1" + nbsp + "точку; расстояние кода стало " + std::to_string(nearerVerdict.reachedDistance) +
             ", а нужно не меньше " + std::to_string(design.target) + ". Хватит "},
        {"the first level's title", levelTitle(1), "Уровень 1: Расстояние между двумя цифрами"},
    };
    // Each phrase has to occur somewhere in its text, so the sentences around it may change
    // without touching this table.
    for (const auto& c : cases)
        EXPECT_NE(c.text.find(c.says), std::string::npos) << c.what << ": «" << c.text << "» lacks «" << c.says << "»";
}

// The design key's check holds for every task: the other digits' pairs already reach the
// target, so an answer is right exactly when every distance from the changed digit does.
TEST(ExerciseWording, TheDesignKeysCheckIsTheWholeCheck)
{
    for (int variant = FirstVariant; variant <= 400; ++variant)
        for (int serial = 0; serial < 2; ++serial) {
            const Exercise task = makeExercise(variant, int(ExerciseKind::Design), serial);
            // The key's rule demands of the digit the question lets change what the question asks.
            std::smatch asked;
            // A match holds iterators into the string it was found in, so the question and the
            // rule are kept in named strings that live as long as the matches are read.
            std::smatch ruled;
            const std::string question = taskText(task);
            const std::string rule = designCheckText(task);
            // The first group is the digit that may change, the second the target. Stopping here
            // matters: after a failed match there are no groups to compare.
            ASSERT_TRUE(std::regex_search(question, asked, std::regex("точек цифры (\\d+), чтобы расстояние кода стало не меньше (\\d+)")))
                << question;
            ASSERT_TRUE(std::regex_search(rule, ruled, std::regex("расстояние от (\\d+) до каждой другой цифры кода не меньше (\\d+)")))
                << rule;
            EXPECT_EQ(ruled[1], asked[1]) << "variant " << variant << ": " << question << " / " << rule;
            EXPECT_EQ(ruled[2], asked[2]) << "variant " << variant << ": " << question << " / " << rule;
            // The order a < b visits each pair once, and leaving out the designed digit keeps just
            // the pairs that its flips cannot move.
            for (const int a : task.digits)
                for (const int b : task.digits)
                    if (a < b && a != task.designDigit && b != task.designDigit) {
                        EXPECT_GE(wordDistance(task.font[a], task.font[b]), task.target)
                            << "variant " << variant << ": the pair " << a << "–" << b << " no flip of "
                            << task.designDigit << " can change";
                    }
        }
}

} // namespace
} // namespace tochkomer
