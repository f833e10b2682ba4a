// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/tasks/exercise.h"

namespace tochkomer {

// A student's answer; each kind reads only its own fields.
struct ExerciseAnswer {
    int number = -1;               // PairDistance: the distance; SmallCode, DistancePower LeastTo…: d
    Glyph dots{};                  // DifferingDots: the dots marked; Design: the dots flipped
    std::vector<DigitPair> pairs;  // SmallCode: the pairs at d
    int detects = -1;              // DistancePower
    int corrects = -1;             // DistancePower
    int decodesTo = -1;            // Decoding: a digit or DecodesToTie (version 1 also DecodesUnnoticed); -1 not chosen
    int notices = -1;              // Decoding: 1 "заметит", 0 "не заметит"; -1 not chosen
};

inline constexpr int PointsPerTask = 2;

// What the check found, dot by dot where the task has dots.
struct ExerciseVerdict {
    int points = 0;              // 0 to PointsPerTask
    bool right() const { return points == PointsPerTask; }

    Glyph missed{};              // DifferingDots: differing dots not marked
    Glyph extra{};               // DifferingDots: marked dots that do not differ
    bool distanceRight = false;  // SmallCode: d
    bool pairsRight = false;     // SmallCode: the pairs at d
    bool detectsRight = false;   // DistancePower
    bool correctsRight = false;  // DistancePower
    bool decodedRight = false;   // Decoding: the digit put out
    bool noticedRight = false;   // Decoding: whether the error is noticed
    int reachedDistance = 0;     // Design: the code's distance with the student's flips
    int flips = 0;               // Design: how many dots the student flipped
};

// Half the points go to a half-right answer: marked dots with one dot wrong (missed or extra),
// the right d with wrong pairs, one of the two numbers of a distance's power, one of the two
// parts of a decoding, a design that reaches the target with more flips than needed. Version 1
// tasks are checked as version 1 checked them: no half for one wrong dot, and a decoding in one
// part.
ExerciseVerdict checkAnswer(const Exercise& task, const ExerciseAnswer& answer);

// The answer that gets every point.
ExerciseAnswer rightAnswer(const Exercise& task);

// The font with the student's design flips applied to the designed digit.
Font designedFont(const Exercise& task, const Glyph& flips);

} // namespace tochkomer
