// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/tasks/power_tasks.h"

#include "engine/tasks/task_draws.h"

namespace tochkomer {

namespace {

// What a distance buys is asked for d up to this, and the least distance for up to this many
// errors; version 1 asked d up to its own largest.
constexpr int LargestGivenDistance = 15;
constexpr int MostGivenErrors = 7;
constexpr int FirstVersionLargestDistance = 10;

void askWhatItBuys(Exercise& task, int distance)
{
    task.power = PowerQuestion::WhatItBuys;
    task.givenDistance = distance;
    task.detects = detectableErrors(distance);
    task.corrects = correctableErrors(distance);
}

void askLeast(Exercise& task, PowerQuestion power, int errors)
{
    task.power = power;
    task.givenErrors = errors;
    task.distance = power == PowerQuestion::LeastToDetect ? errors + 1 : 2 * errors + 1;
}

// Version 2: one pool, d = 1 … 15 asked what it buys, then k = 1 … 7 errors to detect, then to
// correct, spread over the variants; a variant's tasks are neighbours in it, mostly one way.
void makeSpreadOverOnePool(Exercise& task, int attempt)
{
    const std::size_t pool = LargestGivenDistance + 2 * MostGivenErrors;
    const int at = int(spreadIndex(task.variant, task.serial, attempt, pool));
    if (at < LargestGivenDistance)
        askWhatItBuys(task, at + 1);
    else if (at < LargestGivenDistance + MostGivenErrors)
        askLeast(task, PowerQuestion::LeastToDetect, at - LargestGivenDistance + 1);
    else
        askLeast(task, PowerQuestion::LeastToCorrect, at - LargestGivenDistance - MostGivenErrors + 1);
}

// Version 3: a variant's tasks come in twos, as a run asks them (two a level, and a similar one
// after each not fully right): the least d to detect and the least to correct, in one order or
// the other, or what two distances buy, which asks both. However a run goes, it asks about
// detection and correction alike, give or take one; each two and neighbouring variants move
// on through the three, and each way's numbers spread over the variants.
void makeInTwos(Exercise& task, int attempt)
{
    const int two = task.serial / 2;
    const bool second = task.serial % 2 == 1;
    switch ((task.variant + two) % 3) {
    case 0:
        askLeast(task, second ? PowerQuestion::LeastToCorrect : PowerQuestion::LeastToDetect,
                 1 + int(spreadIndex(task.variant, two, attempt, MostGivenErrors)));
        return;
    case 1:
        askLeast(task, second ? PowerQuestion::LeastToDetect : PowerQuestion::LeastToCorrect,
                 1 + int(spreadIndex(task.variant, two, attempt, MostGivenErrors)));
        return;
    default:
        askWhatItBuys(task, 1 + int(spreadIndex(task.variant, task.serial, attempt, LargestGivenDistance)));
        return;
    }
}

} // namespace

void makeDistancePower(Exercise& task, RandomSource& random, int attempt)
{
    switch (task.version) {
    case 1:
        askWhatItBuys(task, 1 + int(random.below(FirstVersionLargestDistance)));
        return;
    case 2:
        makeSpreadOverOnePool(task, attempt);
        return;
    default:
        makeInTwos(task, attempt);
        return;
    }
}

} // namespace tochkomer
