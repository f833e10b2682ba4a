// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/tasks/exercise_check.h"

#include <algorithm>

namespace tochkomer {

namespace {

// Marks a student's answer against the right answer already stored in the Exercise. checkAnswer
// picks the rule by the task's kind and fills in the points along with flags for the separate
// parts; samePairs lets pairs be given in any order, either way round and repeated. A design is
// judged by its effect instead: designedFont applies the flips and the code's distance is measured
// again. rightAnswer goes the other way and turns a task into the answer that matches it.
bool samePairs(std::vector<DigitPair> given, const std::vector<DigitPair>& right)
{
    auto before = [](DigitPair x, DigitPair y) { return x.first != y.first ? x.first < y.first : x.second < y.second; };
    for (DigitPair& pair : given)
        if (pair.first > pair.second)
            std::swap(pair.first, pair.second);
    // Sorting must follow the swap and precede unique, which drops only neighbouring repeats:
    // (7,3) and (3,7) end as one (3,7). The right pairs must already be in this form, as
    // analyseSubcode returns them.
    std::sort(given.begin(), given.end(), before);
    given.erase(std::unique(given.begin(), given.end()), given.end());
    return given == right;
}

} // namespace

Font designedFont(const Exercise& task, const Glyph& flips)
{
    // Works on a copy, so the task keeps its original words; XOR turns a set dot off and a clear
    // one on.
    Font font = task.font;
    for (int dot = 0; dot < GlyphDots; ++dot)
        font[task.designDigit][dot] ^= flips[dot] & 1;
    return font;
}

ExerciseVerdict checkAnswer(const Exercise& task, const ExerciseAnswer& answer)
{
    ExerciseVerdict verdict;
    switch (task.kind) {
    case ExerciseKind::PairDistance:
        verdict.points = answer.number == task.distance ? PointsPerTask : 0;
        break;
    case ExerciseKind::DifferingDots:
        for (int dot = 0; dot < GlyphDots; ++dot) {
            const bool marked = answer.dots[dot] != 0;
            verdict.missed[dot] = task.differing[dot] && !marked;
            verdict.extra[dot] = !task.differing[dot] && marked;
        }
    {
        // A mark put on the wrong dot counts twice, once as missed and once as extra, so one
        // misplaced mark already earns nothing.
        const int wrong = int(std::count(verdict.missed.begin(), verdict.missed.end(), 1) +
                              std::count(verdict.extra.begin(), verdict.extra.end(), 1));
        // Version 1 gave nothing for a single wrong dot.
        const bool halfForOneWrong = task.version > 1;
        verdict.points = wrong == 0 ? PointsPerTask : wrong == 1 && halfForOneWrong ? PointsPerTask / 2 : 0;
        break;
    }
    case ExerciseKind::SmallCode:
        verdict.distanceRight = answer.number == task.distance;
        verdict.pairsRight = samePairs(answer.pairs, task.closest);
        // Right pairs earn nothing by themselves: the distance must be right first.
        verdict.points = verdict.distanceRight ? (verdict.pairsRight ? PointsPerTask : PointsPerTask / 2) : 0;
        break;
    case ExerciseKind::DistancePower:
        // Both "least distance" questions have a single number as their answer, so there is no
        // half mark.
        if (task.power != PowerQuestion::WhatItBuys) {
            verdict.points = answer.number == task.distance ? PointsPerTask : 0;
            break;
        }
        verdict.detectsRight = answer.detects == task.detects;
        verdict.correctsRight = answer.corrects == task.corrects;
        // The two flags add up to 0, 1 or 2, and multiplying before dividing keeps the full mark
        // exact when both are right.
        verdict.points = (verdict.detectsRight + verdict.correctsRight) * PointsPerTask / 2;
        break;
    case ExerciseKind::Decoding:
        verdict.decodedRight = answer.decodesTo == task.decodesTo;
        // Version 1 asked in one part, whose answer also said whether the error shows.
        verdict.noticedRight = task.version == 1 ? verdict.decodedRight : answer.notices == int(task.noticed);
        verdict.points = (verdict.decodedRight + verdict.noticedRight) * PointsPerTask / 2;
        break;
    case ExerciseKind::Design:
        verdict.flips = int(std::count_if(answer.dots.begin(), answer.dots.end(), [](auto dot) { return dot != 0; }));
        verdict.reachedDistance = analyseSubcode(designedFont(task, answer.dots), task.digits).distance;
        // Any set of flips that reaches the target counts, not just the stored one. With a fewest
        // of 2, reaching it in 3 flips earns half.
        if (verdict.reachedDistance >= task.target)
            verdict.points = verdict.flips <= task.fewestFlips ? PointsPerTask : PointsPerTask / 2;
        break;
    }
    return verdict;
}

ExerciseAnswer rightAnswer(const Exercise& task)
{
    ExerciseAnswer answer;
    answer.number = task.distance;
    answer.pairs = task.closest;
    answer.detects = task.detects;
    answer.corrects = task.corrects;
    answer.decodesTo = task.decodesTo;
    answer.notices = int(task.noticed);
    // Two kinds share the dots field, so the kind decides which mask goes in. The other fields are
    // copied whatever the kind, since checkAnswer reads only those its kind needs.
    answer.dots = task.kind == ExerciseKind::Design ? task.designFlips : task.differing;
    return answer;
}

} // namespace tochkomer
