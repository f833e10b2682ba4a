// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/tasks/exercise.h"

#include "engine/tasks/design_search.h"
#include "engine/common/random_source.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace tochkomer {

namespace {

// Level 1 asks only about pairs at least this far apart: glyphs that plainly differ.
constexpr int FarPairDistance = 12;
// A design task never needs more flips than a student can try by hand.
constexpr int MostDesignFlips = 4;
// What a distance buys is asked for d up to this, and the least distance for up to this many errors.
constexpr int LargestGivenDistance = 15;
constexpr int MostGivenErrors = 7;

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

std::vector<DigitPair> allPairs()
{
    std::vector<DigitPair> pairs;
    for (int first = 0; first < DigitCount; ++first)
        for (int second = first + 1; second < DigitCount; ++second)
            pairs.push_back({first, second});
    return pairs;
}

// `count` different numbers below `size`, drawn by a partial shuffle, in the order drawn.
std::vector<int> drawDistinct(RandomSource& random, int size, int count)
{
    std::vector<int> pool(static_cast<std::size_t>(size));
    for (int i = 0; i < size; ++i)
        pool[std::size_t(i)] = i;
    for (int i = 0; i < count; ++i)
        std::swap(pool[std::size_t(i)], pool[std::size_t(i + int(random.below(std::uint32_t(size - i))))]);
    return {pool.begin(), pool.begin() + count};
}

std::vector<int> drawDigits(RandomSource& random, int count)
{
    std::vector<int> drawn = drawDistinct(random, DigitCount, count);
    std::sort(drawn.begin(), drawn.end());
    return drawn;
}

// Where a level has few possible tasks, a variant's task is its variant's place in the pool,
// stepped on by a stride that shares no factor with the pool's size: neighbouring variants, as
// handed out in one classroom, then never get the same task, and a variant's later tasks and
// redraws move on through the pool.
std::size_t spreadIndex(int variant, int serial, int attempt, std::size_t size)
{
    std::size_t stride = std::max<std::size_t>(1, size * 382 / 1000);
    while (std::gcd(stride, size) != 1)
        ++stride;
    return (std::size_t(variant) * stride + std::size_t(serial) + std::size_t(attempt)) % size;
}

void makePairDistance(Exercise& task, int attempt, bool farOnly)
{
    const Font font = programFont();
    std::vector<DigitPair> pairs;
    for (const DigitPair pair : allPairs())
        if (!farOnly || wordDistance(font[pair.first], font[pair.second]) >= FarPairDistance)
            pairs.push_back(pair);
    const DigitPair pair = pairs[spreadIndex(task.variant, task.serial, attempt, pairs.size())];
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

void makeDistancePower(Exercise& task, int attempt)
{
    // The pool: d = 1 … 15 asked what it buys, then k = 1 … 7 errors to detect, then to correct.
    const std::size_t pool = LargestGivenDistance + 2 * MostGivenErrors;
    const int at = int(spreadIndex(task.variant, task.serial, attempt, pool));
    if (at < LargestGivenDistance) {
        task.power = PowerQuestion::WhatItBuys;
        task.givenDistance = at + 1;
        task.detects = detectableErrors(task.givenDistance);
        task.corrects = correctableErrors(task.givenDistance);
    } else if (at < LargestGivenDistance + MostGivenErrors) {
        task.power = PowerQuestion::LeastToDetect;
        task.givenErrors = at - LargestGivenDistance + 1;
        task.distance = task.givenErrors + 1;
    } else {
        task.power = PowerQuestion::LeastToCorrect;
        task.givenErrors = at - LargestGivenDistance - MostGivenErrors + 1;
        task.distance = 2 * task.givenErrors + 1;
    }
}

DecodingCase decodingCaseOf(const ReceivedAnalysis& analysis)
{
    if (analysis.correction == Correction::Tie)
        return DecodingCase::Tie;
    if (analysis.detection == Detection::Undetected)
        return DecodingCase::Unnoticed;
    return analysis.correction == Correction::ToSent ? DecodingCase::Corrected : DecodingCase::WrongDigit;
}

void makeDecoding(Exercise& task, RandomSource& random)
{
    task.font = programFont();
    task.digits.resize(DigitCount);
    for (int digit = 0; digit < DigitCount; ++digit)
        task.digits[digit] = digit;
    // Dots flipped at random nearly always decode right, so the case is drawn first, in equal
    // shares, and then a word of that case: 1 to 3 dots of the sent digit flipped, mostly on
    // the way to a digit near it.
    const auto wanted = DecodingCase(random.below(4));
    std::vector<DigitPair> near;
    for (const DigitPair pair : allPairs())
        if (wordDistance(task.font[pair.first], task.font[pair.second]) <= 6)
            near.push_back(pair);
    for (;;) {
        const DigitPair pair = near[random.below(std::uint32_t(near.size()))];
        const bool fromFirst = random.below(2) == 0;
        task.sentDigit = fromFirst ? pair.first : pair.second;
        const Glyph& toward = task.font[fromFirst ? pair.second : pair.first];
        std::vector<int> dots;
        for (int dot = 0; dot < GlyphDots; ++dot)
            if (task.font[task.sentDigit][dot] != toward[dot])
                dots.push_back(dot);
        // A corrected word has its flips anywhere.
        if (wanted == DecodingCase::Corrected) {
            dots.resize(GlyphDots);
            for (int dot = 0; dot < GlyphDots; ++dot)
                dots[std::size_t(dot)] = dot;
        }
        const int flips = 1 + int(random.below(std::uint32_t(std::min<std::size_t>(3, dots.size()))));
        task.received = task.font[task.sentDigit];
        for (const int i : drawDistinct(random, int(dots.size()), flips))
            task.received[dots[std::size_t(i)]] ^= 1;
        const ReceivedAnalysis analysis = analyseReceived(task.font, task.sentDigit, task.received);
        if (decodingCaseOf(analysis) != wanted)
            continue;
        task.decodesTo = wanted == DecodingCase::Tie ? DecodesToTie : analysis.nearest.front();
        task.noticed = analysis.detection == Detection::Detected;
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

Exercise drawExercise(int variant, int level, int serial, int attempt)
{
    Exercise task;
    task.kind = kindOfLevel(level);
    task.level = level;
    task.variant = variant;
    task.serial = serial;
    RandomSource random(seedOf(variant, level, serial, attempt));
    switch (task.kind) {
    case ExerciseKind::PairDistance:
        makePairDistance(task, attempt, true);
        break;
    case ExerciseKind::DifferingDots:
        makePairDistance(task, attempt, false);
        break;
    case ExerciseKind::SmallCode:
        makeSmallCode(task, random);
        break;
    case ExerciseKind::DistancePower:
        makeDistancePower(task, attempt);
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
        if (sameQuestion(task, makeExercise(task.variant, task.level, serial)))
            return true;
    // Marking the dots of a pair whose distance was just counted gives nothing new.
    if (task.kind == ExerciseKind::DifferingDots)
        for (int serial = 0; serial < SeenFirstLevelTasks; ++serial)
            if (makeExercise(task.variant, FirstLevel, serial).digits == task.digits)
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

Exercise makeExercise(int variant, int level, int serial)
{
    const bool exam = variant > ExamVariantBase && variant <= ExamVariantBase + LastVariant;
    if (variant < FirstVariant || (variant > LastVariant && !exam))
        throw std::out_of_range("no such variant");
    kindOfLevel(level);
    for (int attempt = 0;; ++attempt) {
        Exercise task = drawExercise(variant, level, serial, attempt);
        if (!askedBefore(task))
            return task;
    }
}

std::vector<Exercise> cardExercises(int variant)
{
    std::vector<Exercise> tasks;
    for (int level = FirstLevel; level <= LastLevel; ++level)
        tasks.push_back(makeExercise(variant, level, 0));
    return tasks;
}

} // namespace tochkomer
