// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/tasks/exercise_results.h"
#include "engine/tasks/exercise_session.h"
#include "engine/tasks/exercise_texts.h"
#include "support/exercise_answers.h"

#include <gtest/gtest.h>

namespace tochkomer {
namespace {

using testing::wrongAnswer;

// Drives the checker, the session and the results export through fixed variants and compares
// points, counters and CSV rows. Most answers start as a task's right or wrong one and are then
// altered by hand, so the expected points follow from the change made. A session moves on only
// when it is answered or skipped, and the CSV is built from what it recorded, so the order of
// calls in a test decides the order of the rows. The expectations rest on what the generator gives
// for the chosen variant numbers.
TEST(ExerciseCheck, EachKindMarksRightPartlyRightAndWrongAnswers)
{
    for (int level = FirstLevel; level <= LastLevel; ++level) {
        const Exercise task = makeExercise(5, level, 0);
        SCOPED_TRACE("level " + std::to_string(level));
        EXPECT_EQ(checkAnswer(task, rightAnswer(task)).points, PointsPerTask);
        EXPECT_EQ(checkAnswer(task, wrongAnswer(task)).points, 0);
    }

    const Exercise dots = makeExercise(5, 2, 0);
    ExerciseAnswer marked = rightAnswer(dots);
    int firstDiffering = 0;
    // The search has no bound of its own: it relies on the two digits differing in at least one
    // dot, and the next loop on them sharing at least one.
    while (!dots.differing[firstDiffering])
        ++firstDiffering;
    int firstSame = 0;
    while (dots.differing[firstSame])
        ++firstSame;
    marked.dots[firstDiffering] = 0;
    marked.dots[firstSame] = 1;
    // One dot missed and one added make two faults, which is past the single fault that still
    // earns half. The verdict must keep them apart, one in `missed` and one in `extra`.
    const ExerciseVerdict dotVerdict = checkAnswer(dots, marked);
    Glyph missed{}, extra{};
    missed[firstDiffering] = 1;
    extra[firstSame] = 1;
    EXPECT_EQ(dotVerdict.missed, missed);
    EXPECT_EQ(dotVerdict.extra, extra);
    EXPECT_EQ(dotVerdict.points, 0);

    // d = 7 at 0–9 and 4–7 (a pair listed first has the larger second digit), then d = 2 at
    // 6–8 and 8–9; the second code is the one checked for half points below.
    ExerciseAnswer pairs;
    Exercise code;
    // `code` and `pairs` are declared outside the loop because the last pass leaves them for the
    // half-point check after it. Swapping the two variants would change which code that check
    // uses.
    for (int variant : {100, 99999}) {
        SCOPED_TRACE("variant " + std::to_string(variant));
        code = makeExercise(variant, 3, 0);
        pairs = rightAnswer(code);
        // An assertion that stops the test, since the lines below index both pairs.
        ASSERT_EQ(pairs.pairs.size(), 2u);
        std::reverse(pairs.pairs.begin(), pairs.pairs.end());
        std::swap(pairs.pairs[0].first, pairs.pairs[0].second);
        // For variant 99999 the right pairs 6–8 and 8–9 have by now become 9–8 and 6–8; this adds
        // 6–8 a second time. Full points then show that order, direction and repeats do not count.
        pairs.pairs.push_back(pairs.pairs[1]);
        EXPECT_EQ(checkAnswer(code, pairs).points, PointsPerTask) << "pairs in any order and direction, repeated";
    }
    pairs.pairs.pop_back();
    // The first pop takes off the repeat, the second takes off 6–8, so 9–8 is left alone: a true
    // closest pair, but not all of them.
    pairs.pairs.pop_back();
    const ExerciseVerdict halfPairs = checkAnswer(code, pairs);
    EXPECT_TRUE(halfPairs.distanceRight);
    EXPECT_FALSE(halfPairs.pairsRight);
    EXPECT_EQ(halfPairs.points, PointsPerTask / 2);

    const Exercise power = makeExercise(17, 4, 0);  // d = 10
    ExerciseAnswer detectsOnly = rightAnswer(power);
    // With d = 10 the right numbers are 9 detected and 4 corrected, so 5 is wrong by one while the
    // other half stays right.
    detectsOnly.corrects = 5;
    EXPECT_EQ(checkAnswer(power, detectsOnly).points, PointsPerTask / 2);

    // A design that reaches the target with one flip more than needed earns half.
    const Exercise design = makeExercise(1, 6, 0);
    for (int dot = 0; dot < GlyphDots; ++dot) {
        ExerciseAnswer more = rightAnswer(design);
        // A dot the right answer already flips is passed over: setting it again would add no flip.
        if (more.dots[dot])
            continue;
        more.dots[dot] = 1;
        const ExerciseVerdict verdict = checkAnswer(design, more);
        // An extra flip may also bring the word nearer to another digit and drop the distance
        // below the target. The loop therefore tries dots until one keeps the target, checks the
        // half credit there and stops; the dots tried before it must earn 0.
        if (verdict.reachedDistance >= design.target) {
            EXPECT_EQ(verdict.points, PointsPerTask / 2);
            EXPECT_EQ(verdict.flips, design.fewestFlips + 1);
            break;
        }
        EXPECT_EQ(verdict.points, 0) << "short of the target";
    }
}

TEST(ExerciseSession, WrongAnswersBringOneSimilarTaskSkipsDoNot)
{
    ExerciseSession session(17, 5);  // levels 5 and 6, two tasks each
    EXPECT_EQ(session.plannedTasks(), 4);
    const Exercise first = session.current();
    EXPECT_EQ(first.level, 5);

    session.answer(wrongAnswer(session.current()), 3.0);
    ASSERT_FALSE(session.finished());
    EXPECT_TRUE(session.currentIsRepeat());
    EXPECT_EQ(session.current().level, 5);
    // The planned tasks of a level have serials 0 and 1, so the similar one takes the next free
    // serial, 2.
    EXPECT_EQ(session.current().serial, ExerciseSession::TasksPerLevel);
    EXPECT_EQ(session.plannedTasks(), 5);

    session.answer(wrongAnswer(session.current()), 2.0);  // a similar task wrong again: no more
    EXPECT_FALSE(session.currentIsRepeat());
    // After the similar task the session returns to the level's planned order, and the number of
    // planned tasks stays at 5.
    EXPECT_EQ(session.current().serial, 1);
    EXPECT_EQ(session.plannedTasks(), 5);

    session.answer(rightAnswer(session.current()), 1.0);
    EXPECT_EQ(session.streak(), 1);
    session.skip(4.0);  // level 6, task 0
    EXPECT_EQ(session.streak(), 0);
    EXPECT_FALSE(session.currentIsRepeat()) << "a skipped task brings no similar one";
    EXPECT_EQ(session.current().level, 6);
    session.answer(rightAnswer(session.current()), 1.5);
    EXPECT_TRUE(session.finished());

    // Five tasks were met: two wrong, one right, one skipped, one right. That gives 2 · 2 = 4
    // points out of 5 · 2 = 10, as failed, similar and skipped tasks all count towards the
    // maximum.
    EXPECT_EQ(session.points(), 2 * PointsPerTask);
    EXPECT_EQ(session.maxPoints(), 5 * PointsPerTask);
    EXPECT_EQ(session.bestStreak(), 1);
    ASSERT_EQ(session.records().size(), 5u);
    // Record 3 is the skipped task. It keeps its place among the records but holds no answer,
    // which tells it from a wrong one.
    EXPECT_FALSE(session.records()[3].answer.has_value());
    EXPECT_THROW(session.skip(0), std::logic_error);
}

// A version of the tasks the program does not know is refused, never played as the newest's.
TEST(ExerciseSession, BadVariantsLevelsAndVersionsAreRefused)
{
    EXPECT_THROW(ExerciseSession(0, 1), std::out_of_range);
    EXPECT_THROW(ExerciseSession(LastVariant + 1, 1), std::out_of_range);
    // The generator's numbers past the last variant are the exams': a training of such a number
    // would give an exam's tasks under a variant no student is given.
    EXPECT_THROW(ExerciseSession(ExamVariantBase + 1, 1), std::out_of_range) << "an exam's tasks as a training";
    EXPECT_THROW(ExerciseSession(1, 7), std::out_of_range);
    EXPECT_THROW(ExerciseSession(1, 1, TaskSetting::Training, FirstTaskVersion - 1), std::out_of_range);
    EXPECT_THROW(ExerciseSession(1, 1, TaskSetting::Training, TaskVersion + 1), std::out_of_range);
    // Starting from the first level plans all six levels, 6 · 2 = 12 tasks, before any similar
    // ones are added.
    EXPECT_EQ(ExerciseSession(1, FirstLevel).plannedTasks(), 6 * ExerciseSession::TasksPerLevel);
}

TEST(ExerciseResults, NamesAndVariantsAreCheckedBeforeAnythingIsSaved)
{
    // The flag says whether the name is accepted. Slashes and ".." are refused, and the name
    // becomes part of the results file's name. The byte pairs C2 80 to C2 9F are UTF-8 for the
    // control characters U+0080 to U+009F; C2 A0, just past them, is the no-break space and
    // passes.
    const std::pair<std::string, bool> names[] = {
        {"Иванова Анна", true},   {"  Пётр  ", true},      {"", false},          {"   ", false},
        {"7/Б Петров", false},    {"a\\b", false},         {"Анна\tИ.", false},  {"Анна\nИ.", false},
        {"Анна\xC2\x85", false},  {"Анна\xC2\x80", false}, {"Анна\xC2\x9F", false}, {"Анна\xC2\xA0И.", true},
        {"..", false},           {std::string(61, 'a'), false},
        {std::string(60, 'a'), true},
    };
    // The limit counts letters, as the name's box does, not bytes: 60 Cyrillic letters pass.
    std::string cyrillic;
    // Each "я" takes two bytes in UTF-8, so the 60 letters are 120 bytes and would fail a limit
    // counted in bytes.
    for (int i = 0; i < 60; ++i)
        cyrillic += "я";
    EXPECT_FALSE(studentNameProblem(cyrillic).has_value());
    EXPECT_TRUE(studentNameProblem(cyrillic + "я").has_value());
    for (const auto& [name, fine] : names)
        EXPECT_EQ(!studentNameProblem(name).has_value(), fine) << "name «" << name << "»";

    // A variant of 0 stands for refused text. The twenty nines do not fit even a 64-bit integer,
    // so the parser has to survive overflow as well as signs, fractions and trailing letters.
    const std::pair<std::string, int> variants[] = {
        {"17", 17}, {" 00042 ", 42}, {"1", 1}, {"99999", 99999}, {"0", 0},  {"100000", 0},
        {"-3", 0},  {"3.5", 0},      {"", 0},  {"12а", 0},       {"99999999999999999999", 0},
    };
    for (const auto& [text, variant] : variants) {
        const VariantParse parsed = parseVariant(text);
        EXPECT_EQ(parsed.variant, variant) << "«" << text << "»";
        // The problem text and the number must agree: a refusal comes with a reason, an accepted
        // variant with none.
        EXPECT_EQ(parsed.problem.empty(), variant != 0) << "«" << text << "»: " << parsed.problem;
    }
}

TEST(ExerciseResults, TheCsvHoldsEveryAnswerQuotedSoASpreadsheetReadsIt)
{
    ExerciseSession session(17, 6);
    session.answer(rightAnswer(session.current()), 12.34);
    session.skip(5);
    const std::string csv = resultsCsv("=Сидоров, \"Петя\"", session);

    ASSERT_EQ(csv.rfind("\xEF\xBB\xBF", 0), 0u) << "a UTF-8 byte-order mark first";
    std::vector<std::string> lines;
    // Starts at 3 to step over the three bytes of the byte-order mark. A piece is stored only when
    // a line feed ends it, so the count of four rows below (header, two tasks, total) also
    // requires the last row to end with one.
    for (std::size_t at = 3, end; (end = csv.find('\n', at)) != std::string::npos; at = end + 1)
        lines.push_back(csv.substr(at, end - at));
    ASSERT_EQ(lines.size(), 4u) << csv;
    EXPECT_EQ(lines[0], "Ученик,Вариант,№,Уровень,Задание,Ответ ученика,Правильный ответ,Время (с),Баллы,Из,Версия заданий");
    // The name's inner quotes are doubled, the whole field is quoted, and an apostrophe goes
    // before the equals sign so that a spreadsheet reads it as text.
    const std::string who = "\"'=Сидоров, \"\"Петя\"\"\",17,";
    EXPECT_EQ(lines[1].rfind(who + "1,6,\"" + taskText(makeExercise(17, 6, 0)) + "\",", 0), 0u) << lines[1];
    EXPECT_NE(lines[1].find(",12.3,2,2," + std::to_string(TaskVersion)), std::string::npos) << lines[1];
    EXPECT_NE(lines[2].find("\"пропущено\""), std::string::npos) << lines[2];
    EXPECT_NE(lines[2].find(",5.0,0,2,"), std::string::npos) << lines[2];
    // The total adds the times before rounding to one decimal: 12.34 + 5 = 17.34 is written 17.3.
    // The points are 2 for the right answer and 0 for the skip, out of 4.
    EXPECT_EQ(lines[3], who + ",,\"Итого\",,,17.3,2,4," + std::to_string(TaskVersion));
    EXPECT_EQ(resultsFileName(" Петров ", 17), "Петров, вариант 17.csv");
}

TEST(ExerciseResults, HalfPointsAndTheRightAnswerReachTheRowTheTotalAndTheCsv)
{
    // Level 4 of variant 17 asks what d = 15 buys: one of the two numbers right is half right.
    ExerciseSession session(17, 4);
    ASSERT_EQ(session.current().power, PowerQuestion::WhatItBuys);
    ExerciseAnswer half = rightAnswer(session.current());
    // For d = 15 the right numbers are 14 and 7, so this answer says 8 corrected and keeps the 14.
    half.corrects += 1;
    const std::string rightText = rightAnswerText(session.current());
    const std::string givenText = answerText(session.current(), half);
    // If the two texts were equal, the row could not show which column holds which.
    ASSERT_NE(rightText, givenText);
    session.answer(half, 1);
    session.answer(rightAnswer(session.current()), 1);
    EXPECT_EQ(session.points(), PointsPerTask / 2 + PointsPerTask);

    const std::string csv = resultsCsv("Иванова", session);
    // Cuts out the second line, the first after the header: from just past the first line feed up
    // to the next one.
    const std::string firstRow = csv.substr(csv.find("\n") + 1, csv.find("\n", csv.find("\n") + 1) - csv.find("\n") - 1);
    EXPECT_NE(firstRow.find(",\"" + givenText + "\",\"" + rightText + "\","), std::string::npos)
        << "the student's answer, then the right one: " << firstRow;
    // Six characters are the five of ",1,2," and a version of one digit; a two-digit version needs
    // a longer tail here.
    EXPECT_EQ(firstRow.substr(firstRow.size() - 6), ",1,2," + std::to_string(TaskVersion)) << firstRow;
    EXPECT_NE(csv.find("\"Итого\",,,2.0,3,4,"), std::string::npos) << csv;
}

TEST(ExerciseResults, NoFieldStartsAsASpreadsheetFormula)
{
    ExerciseSession session(17, 6);
    session.skip(1);
    for (const char* name : {"=1+1", "+1", "-1", "@SUM(A1)", "-Петров"}) {
        const std::string csv = resultsCsv(name, session);
        // The leading line feed ties the match to the first field of a row, where the name stands.
        EXPECT_NE(csv.find("\n\"'" + std::string(name) + "\","), std::string::npos) << name << " is not defused: " << csv;
    }
}

} // namespace
} // namespace tochkomer
