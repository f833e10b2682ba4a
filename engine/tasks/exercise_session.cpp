// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/tasks/exercise_session.h"

#include <algorithm>
#include <stdexcept>

namespace tochkomer {

// Runs a student through a queue of planned tasks, from the first level to the last, keeping a
// record of each one answered or skipped. The constructor checks its arguments, fills the queue
// and makes the first task; answer and skip then record the current task and call next, which
// makes the following one or leaves none when the queue is empty. After that both throw.
ExerciseSession::ExerciseSession(int variant, int firstLevel, TaskSetting setting, int taskVersion)
    : variant_(variant), setting_(setting), taskVersion_(taskVersion), nextRepeatSerial_(LastLevel + 1, TasksPerLevel)
{
    if (variant < FirstVariant || variant > LastVariant)
        throw std::out_of_range("no such variant");
    if (firstLevel < FirstLevel || firstLevel > LastLevel)
        throw std::out_of_range("no such level");
    for (int level = firstLevel; level <= LastLevel; ++level)
        for (int serial = 0; serial < TasksPerLevel; ++serial)
            plan_.push_back({level, serial, false});
    next();
}

void ExerciseSession::next()
{
    if (plan_.empty()) {
        current_.reset();
        return;
    }
    const Planned planned = plan_.front();
    plan_.pop_front();
    current_ = makeExercise(generatorVariant(variant_, setting_), planned.level, planned.serial, taskVersion_);
    currentIsRepeat_ = planned.repeat;
}

ExerciseVerdict ExerciseSession::answer(const ExerciseAnswer& answer, double seconds)
{
    if (!current_)
        throw std::logic_error("the session is over");
    const ExerciseVerdict verdict = checkAnswer(*current_, answer);
    records_.push_back({*current_, answer, verdict, seconds});
    points_ += verdict.points;
    if (verdict.right()) {
        bestStreak_ = std::max(bestStreak_, ++streak_);
    } else {
        streak_ = 0;
        if (!currentIsRepeat_ && setting_ == TaskSetting::Training) {
            const int level = current_->level;
            // Put at the front, so it comes next. Serials 0 and 1 are in the plan, so a level's
            // repeats take 2, then 3.
            plan_.push_front({level, nextRepeatSerial_[level]++, true});
        }
    }
    next();
    return verdict;
}

void ExerciseSession::skip(double seconds)
{
    if (!current_)
        throw std::logic_error("the session is over");
    // The empty verdict earns no points, yet the record still raises maxPoints.
    records_.push_back({*current_, std::nullopt, {}, seconds});
    streak_ = 0;
    next();
}

} // namespace tochkomer
