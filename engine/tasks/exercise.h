// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/code/code_analysis.h"

#include <cstdint>
#include <vector>

namespace tochkomer {

// What a task asks. The numbers are those the task cards and saved results use.
enum class ExerciseKind {
    PairDistance = 1,  // how far apart two digits' words are
    DifferingDots = 2, // which dots of two words differ, marked on a grid
    SmallCode = 3,     // a code of 3 to 6 digits: its distance and the pairs at it
    DistancePower = 4, // what a distance always detects and corrects
    Decoding = 5,      // what a received word decodes to
    Design = 6,        // the fewest flips of one word that raise a code's distance to a target
};

inline constexpr int FirstLevel = 1;
inline constexpr int LastLevel = 6;
inline constexpr int FirstVariant = 1;
inline constexpr int LastVariant = 99999;
// Exam variants are drawn as the generator's numbers past this one (engine/tasks/task_setting.h).
inline constexpr int ExamVariantBase = 100000;

// The version of the way tasks are made from a variant. Results files and cards name it, so
// that a file is checked against the tasks its student saw, and the program keeps making the
// tasks of every version. Any change to what a variant gives is a new version.
// Version 1 asked the decoding task in one part (a digit, a tie, or an error not seen) and gave
// no point for marked dots with one wrong; version 2 asks which digit and whether the error is
// noticed, asks a distance's power either way, and spreads the levels with few tasks over
// neighbouring variants; version 3 asks a distance's power in turn what it buys, the least that
// detects and the least that corrects, so that every variant asks about detection and about
// correction alike.
inline constexpr int FirstTaskVersion = 1;
inline constexpr int TaskVersion = 3;

// A decoding task asks two things: which digit the receiver puts out (a digit, or this when
// several words are nearest and it cannot choose), and whether it notices the error (it does
// unless the received word is itself a code word).
inline constexpr int DecodesToTie = 10;
// Version 1 asked the decoding task in one part, and this was its answer for a word that is
// itself a code word: the error does not show.
inline constexpr int DecodesUnnoticed = 11;

// What a distance's-power task asks: what a given distance always detects and corrects, or the
// least distance that always detects, or always corrects, a given number of errors.
enum class PowerQuestion { WhatItBuys, LeastToDetect, LeastToCorrect };

// What became of a decoding task's word; the tasks are drawn from the four in equal shares.
enum class DecodingCase {
    Corrected,     // the sent digit is the unique nearest
    WrongDigit,    // another digit is the unique nearest: the error is "corrected" wrongly
    Tie,           // several digits are nearest
    Unnoticed,     // another digit's code word arrived
};

// One task, with everything needed to show it and its right answer.
struct Exercise {
    ExerciseKind kind = ExerciseKind::PairDistance;
    int version = TaskVersion; // of the way it was made: its check and words follow it
    int level = FirstLevel;
    int variant = FirstVariant;
    int serial = 0;           // which of the level's tasks in this variant, from 0

    Font font{};              // the code's words: the program's font or one with a few dots changed
    std::vector<int> digits;  // the digits in the task, ascending: a pair, a small code, or all ten
    PowerQuestion power = PowerQuestion::WhatItBuys; // DistancePower: which way it asks
    int givenDistance = 0;    // DistancePower, WhatItBuys: the code's distance d
    int givenErrors = 0;      // DistancePower, LeastTo…: the errors to detect or correct
    int sentDigit = 0;        // Decoding: the digit sent
    Glyph received{};         // Decoding: the word received
    int designDigit = 0;      // Design: the digit whose dots may be flipped
    int target = 0;           // Design: the distance to reach

    // The right answer, worked out when the task is made.
    int distance = 0;                  // PairDistance, SmallCode, DistancePower LeastTo…: the distance
                                       // asked for; Design: the code's distance before any flip
    Glyph differing{};                 // DifferingDots: 1 where the pair differ
    std::vector<DigitPair> closest;    // SmallCode: the pairs at the distance, in walk order
    int detects = 0;                   // DistancePower
    int corrects = 0;                  // DistancePower
    int decodesTo = 0;                 // Decoding: the digit put out, or DecodesToTie; version 1
                                       // also DecodesUnnoticed
    bool noticed = false;              // Decoding: the receiver sees that an error happened
    Glyph designFlips{};               // Design: one way with the fewest flips
    int fewestFlips = 0;               // Design
};

// The kind of task a level gives: the levels run from far-apart pairs to design.
ExerciseKind kindOfLevel(int level);

// The task `serial` of `level` in `variant`, as the tasks' `version` makes it. The same four
// numbers give the same task with every compiler: the numbers come from the program's own
// generator, and nothing else goes in. From version 2 no task asks what an earlier task of its
// level in the variant asked, and a level-2 pair is none of the variant's level-1 pairs.
Exercise makeExercise(int variant, int level, int serial, int version = TaskVersion);

// Whether two tasks ask the same question (the same kind, words and numbers).
bool sameQuestion(const Exercise& a, const Exercise& b);

// A printed card's tasks: the first task of every level, as a session of the variant gives them;
// `variant` is the generator's number.
std::vector<Exercise> cardExercises(int variant, int version = TaskVersion);

// The distance of the code made of `digits`' words of `font`, and its pairs at that distance.
struct SubcodeAnalysis {
    int distance = 0;
    std::vector<DigitPair> closest;
};
SubcodeAnalysis analyseSubcode(const Font& font, const std::vector<int>& digits);

// The program's own font as a code.
Font programFont();

} // namespace tochkomer
