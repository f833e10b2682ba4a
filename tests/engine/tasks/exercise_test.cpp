// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/tasks/design_search.h"
#include "engine/tasks/exercise.h"
#include "engine/tasks/exercise_check.h"
#include "engine/tasks/exercise_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

namespace tochkomer {
namespace {

// Checks generated tasks and the search for the fewest design flips against slower calculations
// made here. Distances are taken again from the full table of the task's own font, and a claim
// that some number of flips is the least is tested by trying every smaller set. One test pins
// exact questions and answers by version, while the others walk through many variants, levels and
// serials and check the rules each kind of task must keep. The helpers hold no state between
// calls, and the exhaustive search flips dots only in its own copy of the font.
int dotsSet(const Glyph& glyph)
{
    // Only entries equal to exactly 1 are counted, so the result is the number of lit dots just as
    // long as a glyph holds nothing but 0 and 1, which the grid test asserts for the fonts.
    return int(std::count(glyph.begin(), glyph.end(), 1));
}

// The distance of the code of `digits`, straight from the full table of distances.
int subcodeDistance(const Font& font, const std::vector<int>& digits)
{
    const DistanceTable table = analyseCode(font).distances;
    // One more than two words can differ by, so the first pair replaces it. With fewer than two
    // digits there is no pair and this value comes back, which meets any target up to GlyphDots +
    // 1.
    int d = GlyphDots + 1;
    for (std::size_t a = 0; a < digits.size(); ++a)
        for (std::size_t b = a + 1; b < digits.size(); ++b)
            d = std::min(d, table[digits[a]][digits[b]]);
    return d;
}

// Whether any set of exactly `flips` dots of the designed word reaches the target: every set
// is tried.
bool someSetReaches(const Font& font, const std::vector<int>& digits, int designDigit, int target, int flips)
{
    // The flips are made in a copy, so the caller's font stays as it was whichever set succeeds.
    Font changed = font;
    // Picks dots in rising order, each call starting after the dot before it, so a set is tried
    // once and not again in another order. It is a std::function because the lambda has to call
    // itself by name.
    std::function<bool(int, int)> tryFrom = [&](int firstDot, int left) {
        if (left == 0)
            return subcodeDistance(changed, digits) >= target;
        // The bound leaves room for the dots still to be picked: with 35 dots and three left, the
        // first can be index 32 at most, followed by 33 and 34.
        for (int dot = firstDot; dot <= GlyphDots - left; ++dot) {
            changed[designDigit][dot] ^= 1;
            const bool reached = tryFrom(dot + 1, left - 1);
            // The flip is undone before the result is looked at. Returning first would leave the
            // dot changed, and skipping this on failure would carry a stray flip into the next
            // set.
            changed[designDigit][dot] ^= 1;
            if (reached)
                return true;
        }
        return false;
    };
    // With 0 flips this tests the font as it stands, since the recursion ends at once.
    return tryFrom(0, flips);
}

TEST(Exercise, PinnedVariantsGiveTheSameTasksEverywhere)
{
    // What a few variants' first task of each level asks, written down once: a change here
    // hands a class different tasks from the cards printed for it.
    struct Pinned {
        // Passed to makeExercise, so an old version's row keeps checking that version after a
        // newer one is added.
        int version;
        int variant;
        int level;
        // A short form of the question, rebuilt from the task's fields in the loop below: the
        // digits, "d=15", "detect 4", "sent 3, flipped 22 26", or digits with ": 5 to 13" for a
        // design.
        std::string asks;
        // The whole text of the right answer, compared character for character, no-break spaces
        // and word joiners included.
        std::string answer;
    };
    // Every version is pinned where it differs from the next: version 1 as its program gave them.
    const Pinned pinned[] = {
        {1, 5, 1, "1 3", "16"},
        {1, 5, 2, "3 6", "точки 3.1, 3.5, 4.1, 4.2 и 5.1"},
        {1, 5, 4, "d=9", "обнаруживает 8, исправляет 4"},
        {1, 5, 5, "sent 3, flipped 22 26", "цифра 3"},
        {3, 1, 4, "correct 3", "d\u00A0=\u00A07"},
        {3, 17, 4, "d=15", "обнаруживает 14, исправляет 7"},
        {3, 28, 4, "correct 1", "d\u00A0=\u00A03"},
        {TaskVersion, 1, 1, "1 7", "19"},
        {TaskVersion, 1, 2, "2 3", "точки 4.3, 5.3, 5.5, 6.1, 6.2, 6.5, 7.1 и 7.5"},
        {TaskVersion, 1, 3, "1 2 4", "d\u00A0=\u00A014; пара 1–\u2060" "2"},
        {2, 1, 4, "d=12", "обнаруживает 11, исправляет 5"},
        {TaskVersion, 1, 5, "sent 6, flipped 14", "цифра 6; ошибку заметит"},
        {TaskVersion, 1, 6, "1 2 5 6 7: 6 to 7", "изменена точка 1.3"},
        {TaskVersion, 17, 1, "7 8", "14"},
        {2, 28, 4, "detect 4", "d\u00A0=\u00A05"},
        {2, 31, 4, "correct 1", "d\u00A0=\u00A03"},
        {TaskVersion, 17, 3, "0 1 3 5 6 9", "d\u00A0=\u00A03; пара 3–\u2060" "9"},
        {2, 17, 4, "d=14", "обнаруживает 13, исправляет 6"},
        {TaskVersion, 17, 5, "sent 0, flipped 35", "цифра 0; ошибку заметит"},
        {TaskVersion, 17, 6, "0 4 5: 5 to 13", "изменены точки 2.1 и 2.2"},
        {TaskVersion, 99999, 2, "2 4", "точки 1.1, 1.2, 1.3, 1.4, 1.5, 3.1, 4.2, 4.3, 4.5, 5.3, 5.5, 6.2, 6.5, 7.1, 7.2, 7.3 и 7.4"},
        {TaskVersion, 99999, 3, "0 2 5 6 8 9", "d\u00A0=\u00A02; пары 6–\u2060" "8 и 8–\u2060" "9"},
        {TaskVersion, 99999, 5, "sent 8, flipped 1", "цифра 8; ошибку заметит"},
        {TaskVersion, 99999, 6, "0 2 7 8 9: 9 to 3", "изменена точка 1.2"},
    };
    for (const Pinned& p : pinned) {
        const Exercise task = makeExercise(p.variant, p.level, 0, p.version);
        std::string asks;
        for (const int digit : task.digits)
            asks += (asks.empty() ? "" : " ") + std::to_string(digit);
        // For this kind and for decoding the text is replaced, as the digit list does not say what
        // is asked; a design keeps its digits and appends to them.
        if (task.kind == ExerciseKind::DistancePower)
            asks = task.power == PowerQuestion::WhatItBuys      ? "d=" + std::to_string(task.givenDistance)
                   : task.power == PowerQuestion::LeastToDetect ? "detect " + std::to_string(task.givenErrors)
                                                                : "correct " + std::to_string(task.givenErrors);
        if (task.kind == ExerciseKind::Decoding) {
            asks = "sent " + std::to_string(task.sentDigit) + ", flipped";
            // The flipped dots are not read from a field but found by comparing the received word
            // with the one sent. They are numbered from 1, so index 34 is written as 35.
            for (int dot = 0; dot < GlyphDots; ++dot)
                if (task.received[dot] != task.font[task.sentDigit][dot])
                    asks += " " + std::to_string(dot + 1);
        }
        if (task.kind == ExerciseKind::Design)
            asks += ": " + std::to_string(task.designDigit) + " to " + std::to_string(task.target);
        EXPECT_EQ(asks, p.asks) << "version " << p.version << ", variant " << p.variant << ", level " << p.level;
        EXPECT_EQ(answerText(task, rightAnswer(task)), p.answer)
            << "version " << p.version << ", variant " << p.variant << ", level " << p.level;
    }
}

TEST(Exercise, EveryTaskAgreesWithTheCodeAnalysisAndStaysOnTheGrid)
{
    const Font program = programFont();
    // The loop over variants is the whole body of this one, though both stand at the same indent.
    for (int version = FirstTaskVersion; version <= TaskVersion; ++version)
    for (int variant : {1, 2, 3, 50, 777, 4096, 65535, 99998, 99999}) {
        for (int level = FirstLevel; level <= LastLevel; ++level) {
            for (int serial = 0; serial < 4; ++serial) {
                const Exercise task = makeExercise(variant, level, serial, version);
                SCOPED_TRACE("version " + std::to_string(version) + ", variant " + std::to_string(variant) + ", level " +
                             std::to_string(level) + ", task " + std::to_string(serial));
                EXPECT_EQ(task.version, version);
                // The kinds are numbered as the levels are, which is why other tests may pass
                // int(kind) where a level is wanted.
                EXPECT_EQ(int(task.kind), level);
                EXPECT_TRUE(std::is_sorted(task.digits.begin(), task.digits.end()));
                // adjacent_find sees only equal neighbours, so it proves there are no duplicates
                // only together with the sorted check before it.
                EXPECT_EQ(std::adjacent_find(task.digits.begin(), task.digits.end()), task.digits.end());
                for (const int digit : task.digits)
                    ASSERT_TRUE(digit >= 0 && digit < DigitCount);
                for (const Glyph& glyph : task.font)
                    for (const auto dot : glyph)
                        ASSERT_LE(dot, 1);
                // Built from the task's own font, not the program's, because a small code may have
                // some of its dots changed.
                const DistanceTable table = analyseCode(task.font).distances;
                switch (task.kind) {
                case ExerciseKind::PairDistance:
                case ExerciseKind::DifferingDots:
                    ASSERT_EQ(task.digits.size(), 2u);
                    EXPECT_EQ(task.font, program);
                    EXPECT_EQ(task.distance, table[task.digits[0]][task.digits[1]]);
                    EXPECT_EQ(dotsSet(task.differing), task.distance);
                    // Both kinds share this branch, but only the first level has a lower bound on
                    // the distance.
                    if (level == 1) {
                        EXPECT_GE(task.distance, 12) << "level 1 asks only about far-apart pairs";
                    }
                    break;
                case ExerciseKind::SmallCode: {
                    EXPECT_TRUE(task.digits.size() >= 3 && task.digits.size() <= 6);
                    // Summed over all ten digits, so the limit of three changed dots holds for the
                    // font as a whole and not for each word.
                    int changed = 0;
                    for (int digit = 0; digit < DigitCount; ++digit)
                        changed += wordDistance(task.font[digit], program[digit]);
                    EXPECT_LE(changed, 3);
                    EXPECT_EQ(task.distance, subcodeDistance(task.font, task.digits));
                    // A distance of 0 would mean two digits of the code look the same.
                    EXPECT_GE(task.distance, 1);
                    for (std::size_t a = 0; a < task.digits.size(); ++a)
                        for (std::size_t b = a + 1; b < task.digits.size(); ++b) {
                            const DigitPair pair{task.digits[a], task.digits[b]};
                            const bool listed = std::find(task.closest.begin(), task.closest.end(), pair) != task.closest.end();
                            // Checks both directions at once: a pair at the least distance must be
                            // listed, and a pair farther apart must not be. The digits are sorted,
                            // so the smaller one comes first in `pair`, and the search expects the
                            // same order in `closest`.
                            EXPECT_EQ(listed, table[pair.first][pair.second] == task.distance);
                        }
                    break;
                }
                case ExerciseKind::DistancePower:
                    if (task.power == PowerQuestion::WhatItBuys) {
                        EXPECT_TRUE(task.givenDistance >= 1 && task.givenDistance <= 15);
                        EXPECT_EQ(task.detects, task.givenDistance - 1);
                        // Together with the next line this pins the largest t with 2t + 1 ≤ d. For
                        // d = 6, t = 2 passes, as 5 ≤ 6 and 7 > 6; t = 1 fails the second line and
                        // t = 3 the first.
                        EXPECT_LE(2 * task.corrects + 1, task.givenDistance);
                        EXPECT_GT(2 * task.corrects + 3, task.givenDistance);
                    } else {
                        // The least d whose power reaches the errors asked for, checked against the
                        // power of every smaller d.
                        EXPECT_TRUE(task.givenErrors >= 1 && task.givenErrors <= 7);
                        const auto reaches = [&](int d) {
                            return task.power == PowerQuestion::LeastToDetect ? detectableErrors(d) >= task.givenErrors
                                                                             : correctableErrors(d) >= task.givenErrors;
                        };
                        EXPECT_TRUE(reaches(task.distance));
                        // Power does not grow as d gets smaller, so failing at d − 1 is enough to
                        // make d the least. To correct 3 errors, d = 7 does and d = 6, which
                        // corrects 2, does not.
                        EXPECT_FALSE(reaches(task.distance - 1));
                    }
                    break;
                case ExerciseKind::Decoding: {
                    const int flipped = wordDistance(task.received, program[task.sentDigit]);
                    EXPECT_TRUE(flipped >= 1 && flipped <= 3) << flipped;
                    std::vector<int> nearest;
                    int best = GlyphDots + 1;
                    for (int digit = 0; digit < DigitCount; ++digit) {
                        const int d = wordDistance(task.received, program[digit]);
                        // A strictly nearer digit empties the list and lowers `best`; the same
                        // digit then meets the equality test below and becomes the first entry.
                        // Digits at an equal distance join it, so more than one entry at the end
                        // means a tie.
                        if (d < best)
                            nearest.clear(), best = d;
                        if (d == best)
                            nearest.push_back(digit);
                    }
                    // Version 1 answered a code word that arrived with its own choice.
                    if (version == 1 && best == 0)
                        EXPECT_EQ(task.decodesTo, DecodesUnnoticed);
                    else
                        EXPECT_EQ(task.decodesTo, nearest.size() > 1 ? DecodesToTie : nearest[0]);
                    // The receiver can notice an error only when the word that came is not itself
                    // a code word, that is, when its nearest distance is not 0.
                    EXPECT_EQ(task.noticed, best != 0);
                    break;
                }
                case ExerciseKind::Design: {
                    EXPECT_TRUE(task.digits.size() >= 3 && task.digits.size() <= 5);
                    EXPECT_NE(std::find(task.digits.begin(), task.digits.end(), task.designDigit), task.digits.end());
                    // The target lies above the distance the code already has, so leaving the
                    // digit unchanged cannot be an answer.
                    EXPECT_GT(task.target, subcodeDistance(program, task.digits));
                    EXPECT_EQ(dotsSet(task.designFlips), task.fewestFlips);
                    EXPECT_TRUE(task.fewestFlips >= 1 && task.fewestFlips <= 4);
                    // Shows only that the stored flips reach the target; that no smaller number
                    // would do is tested separately by exhaustive search.
                    EXPECT_GE(subcodeDistance(designedFont(task, task.designFlips), task.digits), task.target);
                    break;
                }
                }
                const Exercise again = makeExercise(variant, level, serial, version);
                EXPECT_EQ(rightAnswerText(again), rightAnswerText(task)) << "the same numbers give the same task";
            }
        }
    }
}

// A task left unanswered (or whose answer a file no longer holds readably) earns nothing, in
// every version: nothing given is never taken for digit 0, a distance of 0 or no dots.
TEST(Exercise, AnAnswerNeverGivenEarnsNothing)
{
    int decodingToZero = 0;
    for (int version = FirstTaskVersion; version <= TaskVersion; ++version)
        for (int variant = 1; variant <= 100; ++variant)
            for (int level = FirstLevel; level <= LastLevel; ++level)
                for (int serial = 0; serial < 4; ++serial) {
                    const Exercise task = makeExercise(variant, level, serial, version);
                    // Counts the tasks whose right answer is digit 0, the ones where a zero-filled
                    // answer could pass for a real one. The final check requires that some were
                    // met.
                    decodingToZero += task.kind == ExerciseKind::Decoding && task.decodesTo == 0;
                    EXPECT_EQ(checkAnswer(task, ExerciseAnswer{}).points, 0)
                        << "version " << version << ", variant " << variant << ", level " << level << ", task " << serial
                        << ": " << rightAnswerText(task);
                }
    EXPECT_GT(decodingToZero, 0) << "no decoding put out digit 0: the check above cannot tell it from nothing given";
}

// A version-1 card offers its decoding's answers as «цифра N», «не может выбрать» and «не
// заметит ошибку», and its key names the right one in the same words.
TEST(Exercise, AFirstVersionDecodingsRightAnswerIsOneOfTheChoicesItsCardOffers)
{
    std::set<std::string> seen;
    for (int variant = 1; variant <= 200; ++variant) {
        const Exercise task = makeExercise(variant, int(ExerciseKind::Decoding), 0, 1);
        const std::string right = rightAnswerText(task);
        // `decodesTo` holds either a digit or one of two special values, so both of those are
        // ruled out before it is printed as a digit.
        const std::string choice = task.decodesTo == DecodesUnnoticed ? "не заметит ошибку"
                                   : task.decodesTo == DecodesToTie   ? "не может выбрать"
                                                                      : "цифра " + std::to_string(task.decodesTo);
        // rfind with position 0 matches only at the very start, so the key has to open with the
        // words of the choice and may go on after them.
        EXPECT_EQ(right.rfind(choice, 0), 0u) << "variant " << variant << ": the key says «" << right << "»";
        seen.insert(task.decodesTo == DecodesUnnoticed ? "unnoticed" : task.decodesTo == DecodesToTie ? "tie" : "digit");
    }
    EXPECT_EQ(seen.size(), 3u) << "not every kind of answer was met";
}

TEST(Exercise, TheFewestDesignFlipsAreTrulyTheFewest)
{
    const Font program = programFont();
    struct Case {
        std::vector<int> digits;
        int designDigit;
        int target;
    };
    std::vector<Case> cases = {
        {{0, 8}, 8, 10},                       // two words: flips toward the other's complement
        {{6, 8, 9}, 8, 4},                     // the word in both closest pairs
        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 8, 3}, // but 8 is not in every closest pair: unreachable
        {{3, 5, 9}, 9, 6},
        {{1, 4, 7}, 4, 12},
    };
    // Adds the design tasks that forty variants really hand out to the hand-picked cases, which
    // cover the complement and an unreachable target.
    for (int variant = 1; variant <= 40; ++variant) {
        const Exercise task = makeExercise(variant, 6, 0);
        cases.push_back({task.digits, task.designDigit, task.target});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE("digit " + std::to_string(c.designDigit) + ", target " + std::to_string(c.target));
        const std::optional<Glyph> flips = fewestDesignFlips(program, c.digits, c.designDigit, c.target);
        if (!flips) {
            // No result means that the target was judged out of reach. That is confirmed here only
            // up to three flips, already 1 + 35 + 595 + 6545 = 7176 words to try; each further
            // flip multiplies the work.
            for (int count = 0; count <= 3; ++count)
                EXPECT_FALSE(someSetReaches(program, c.digits, c.designDigit, c.target, count)) << count;
            continue;
        }
        Font changed = program;
        for (int dot = 0; dot < GlyphDots; ++dot)
            changed[c.designDigit][dot] ^= (*flips)[dot];
        EXPECT_GE(subcodeDistance(changed, c.digits), c.target);
        // someSetReaches tries sets of exactly the given size, so every smaller size is tried,
        // starting with no flips at all.
        for (int count = 0; count < dotsSet(*flips); ++count)
            EXPECT_FALSE(someSetReaches(program, c.digits, c.designDigit, c.target, count))
                << count << " flips would do, not " << dotsSet(*flips);
    }
    const int apart = wordDistance(program[0], program[8]);
    // The distance can be 35 only if 8 differs from 0 in each dot. The dots where they differ
    // already stay, and those where they agree, 35 less `apart`, must all flip.
    EXPECT_EQ(dotsSet(*fewestDesignFlips(program, {0, 8}, 8, GlyphDots)), GlyphDots - apart)
        << "the one word 35 dots from 0 is its complement";
    EXPECT_FALSE(fewestDesignFlips(program, {0, 8}, 8, GlyphDots + 1));
    // Flipping dots of 8 leaves the pair 0 and 1 alone, so a target one above their distance has
    // no solution whatever 8 becomes.
    EXPECT_FALSE(fewestDesignFlips(program, {0, 1, 8}, 8, wordDistance(program[0], program[1]) + 1))
        << "0 and 1 stay as close as they are";
}

} // namespace
} // namespace tochkomer
