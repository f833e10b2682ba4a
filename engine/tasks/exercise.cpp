// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/tasks/exercise.h"

#include "engine/common/random_source.h"
#include "engine/tasks/decoding_tasks.h"
#include "engine/tasks/design_search.h"
#include "engine/tasks/power_tasks.h"
#include "engine/tasks/task_draws.h"

#include <algorithm>
#include <stdexcept>

namespace tochkomer {

namespace {

// Level 1 asks only about pairs at least this far apart: glyphs that plainly differ.
constexpr int FarPairDistance = 12;
// A design task never needs more flips than a student can try by hand.
constexpr int MostDesignFlips = 4;

// The level-1 tasks every student of a variant sees, whose pairs level 2 does not ask again.
constexpr int SeenFirstLevelTasks = 2;

// Every task has a seed of its own, so that a task does not change when others are added or
// answered differently. A draw that repeats an earlier task is drawn again with the next
// attempt's seed.
std::uint64_t seedOf(int variant, int level, int serial, int attempt)
{
    return std::uint64_t(variant) << 32 | std::uint64_t(level) << 24 | std::uint64_t(attempt) << 12 |
           std::uint64_t(serial);
}

// Version 1 drew a level's pair at random; later versions spread the pairs over the variants.
void makePairDistance(Exercise& task, RandomSource& random, int attempt, bool farOnly)
{
    const Font font = programFont();
    std::vector<DigitPair> pairs;
    for (const DigitPair pair : allPairs())
        if (!farOnly || wordDistance(font[pair.first], font[pair.second]) >= FarPairDistance)
            pairs.push_back(pair);
    const DigitPair pair = pairs[task.version == 1 ? random.below(std::uint32_t(pairs.size()))
                                                   : spreadIndex(task.variant, task.serial, attempt, pairs.size())];
    task.font = font;
    task.digits = {pair.first, pair.second};
    task.distance = wordDistance(font[pair.first], font[pair.second]);
    for (int dot = 0; dot < GlyphDots; ++dot)
        task.differing[dot] = font[pair.first][dot] != font[pair.second][dot];
}

void makeSmallCode(Exercise& task, RandomSource& random)
{
    for (;;) {
        task.font = programFont();
        task.digits = drawDigits(random, 3 + int(random.below(4)));
        // Half the codes have a few dots changed, so that the program's own table does not
        // give the answer away.
        if (random.below(2) == 1) {
            const int changes = 1 + int(random.below(3));
            for (int i = 0; i < changes; ++i) {
                const int digit = task.digits[random.below(std::uint32_t(task.digits.size()))];
                const int dot = int(random.below(GlyphDots));
                task.font[digit][dot] ^= 1;
            }
        }
        const SubcodeAnalysis analysis = analyseSubcode(task.font, task.digits);
        if (analysis.distance == 0)
            continue; // two equal words make no code
        task.distance = analysis.distance;
        task.closest = analysis.closest;
        return;
    }
}

void makeDesign(Exercise& task, RandomSource& random)
{
    task.font = programFont();
    for (;;) {
        task.digits = drawDigits(random, 3 + int(random.below(3)));
        const SubcodeAnalysis analysis = analyseSubcode(task.font, task.digits);
        // Only a digit in every closest pair can raise the distance by changing alone.
        std::vector<int> candidates;
        for (const int digit : task.digits)
            if (std::all_of(analysis.closest.begin(), analysis.closest.end(),
                            [digit](DigitPair p) { return p.first == digit || p.second == digit; }))
                candidates.push_back(digit);
        if (candidates.empty())
            continue;
        task.designDigit = candidates[random.below(std::uint32_t(candidates.size()))];
        task.distance = analysis.distance;
        task.target = analysis.distance + 1 + int(random.below(2));
        const std::optional<Glyph> flips = fewestDesignFlips(task.font, task.digits, task.designDigit, task.target);
        if (!flips)
            continue;
        const int count = int(std::count(flips->begin(), flips->end(), 1));
        if (count > MostDesignFlips)
            continue;
        task.designFlips = *flips;
        task.fewestFlips = count;
        return;
    }
}

} // namespace

Font programFont()
{
    return Glyphs;
}

ExerciseKind kindOfLevel(int level)
{
    if (level < FirstLevel || level > LastLevel)
        throw std::out_of_range("no such level");
    return ExerciseKind(level);
}

SubcodeAnalysis analyseSubcode(const Font& font, const std::vector<int>& digits)
{
    SubcodeAnalysis analysis;
    analysis.distance = GlyphDots + 1;
    for (std::size_t a = 0; a < digits.size(); ++a) {
        for (std::size_t b = a + 1; b < digits.size(); ++b) {
            const DigitPair pair{std::min(digits[a], digits[b]), std::max(digits[a], digits[b])};
            const int d = wordDistance(font[pair.first], font[pair.second]);
            if (d < analysis.distance) {
                analysis.distance = d;
                analysis.closest.clear();
            }
            if (d == analysis.distance)
                analysis.closest.push_back(pair);
        }
    }
    std::sort(analysis.closest.begin(), analysis.closest.end(), [](DigitPair x, DigitPair y) {
        return x.first != y.first ? x.first < y.first : x.second < y.second;
    });
    return analysis;
}

namespace {

Exercise drawExercise(int variant, int level, int serial, int version, int attempt)
{
    Exercise task;
    task.kind = kindOfLevel(level);
    task.version = version;
    task.level = level;
    task.variant = variant;
    task.serial = serial;
    RandomSource random(seedOf(variant, level, serial, attempt));
    switch (task.kind) {
    case ExerciseKind::PairDistance:
        makePairDistance(task, random, attempt, true);
        break;
    case ExerciseKind::DifferingDots:
        makePairDistance(task, random, attempt, false);
        break;
    case ExerciseKind::SmallCode:
        makeSmallCode(task, random);
        break;
    case ExerciseKind::DistancePower:
        makeDistancePower(task, random, attempt);
        break;
    case ExerciseKind::Decoding:
        makeDecoding(task, random);
        break;
    case ExerciseKind::Design:
        makeDesign(task, random);
        break;
    }
    return task;
}

bool askedBefore(const Exercise& task)
{
    for (int serial = 0; serial < task.serial; ++serial)
        if (sameQuestion(task, makeExercise(task.variant, task.level, serial, task.version)))
            return true;
    // Marking the dots of a pair whose distance was just counted gives nothing new.
    if (task.kind == ExerciseKind::DifferingDots)
        for (int serial = 0; serial < SeenFirstLevelTasks; ++serial)
            if (makeExercise(task.variant, FirstLevel, serial, task.version).digits == task.digits)
                return true;
    return false;
}

} // namespace

bool sameQuestion(const Exercise& a, const Exercise& b)
{
    return a.kind == b.kind && a.font == b.font && a.digits == b.digits && a.power == b.power &&
           a.givenDistance == b.givenDistance && a.givenErrors == b.givenErrors &&
           a.sentDigit == b.sentDigit && a.received == b.received && a.designDigit == b.designDigit &&
           a.target == b.target;
}

Exercise makeExercise(int variant, int level, int serial, int version)
{
    const bool exam = variant > ExamVariantBase && variant <= ExamVariantBase + LastVariant;
    if (variant < FirstVariant || (variant > LastVariant && !exam))
        throw std::out_of_range("no such variant");
    if (version < FirstTaskVersion || version > TaskVersion)
        throw std::out_of_range("no such version of the tasks");
    kindOfLevel(level);
    // Version 1 let a task repeat an earlier one.
    if (version == 1)
        return drawExercise(variant, level, serial, version, 0);
    for (int attempt = 0;; ++attempt) {
        Exercise task = drawExercise(variant, level, serial, version, attempt);
        if (!askedBefore(task))
            return task;
    }
}

std::vector<Exercise> cardExercises(int variant, int version)
{
    std::vector<Exercise> tasks;
    for (int level = FirstLevel; level <= LastLevel; ++level)
        tasks.push_back(makeExercise(variant, level, 0, version));
    return tasks;
}

} // namespace tochkomer
