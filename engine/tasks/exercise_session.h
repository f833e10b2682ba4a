// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/tasks/exercise_check.h"
#include "engine/tasks/task_setting.h"

#include <deque>
#include <optional>

namespace tochkomer {

// One task as it was answered or skipped.
struct ExerciseRecord {
    Exercise task;
    std::optional<ExerciseAnswer> answer;  // nothing when skipped
    ExerciseVerdict verdict;
    double seconds = 0;
};

// A student's run through the levels of one variant: two tasks a level from the first level
// chosen to the last. A task not answered fully right is followed by a similar one (the level's
// next task), once, before the run moves on; a skipped task is not. An exam gives no similar
// task.
class ExerciseSession {
public:
    static constexpr int TasksPerLevel = 2;

    // The tasks as `taskVersion` makes them: the tasks window runs the newest, the class window
    // plays a file's run again with its own version.
    ExerciseSession(int variant, int firstLevel, TaskSetting setting = TaskSetting::Training,
                    int taskVersion = TaskVersion);

    int variant() const { return variant_; }
    TaskSetting setting() const { return setting_; }
    int taskVersion() const { return taskVersion_; }
    bool finished() const { return !current_; }
    const Exercise& current() const { return *current_; }
    bool currentIsRepeat() const { return currentIsRepeat_; }
    // The current task's number from 1, and how many the run now holds.
    int taskNumber() const { return int(records_.size()) + 1; }
    int plannedTasks() const { return int(records_.size() + plan_.size()) + (current_ ? 1 : 0); }

    ExerciseVerdict answer(const ExerciseAnswer& answer, double seconds);
    void skip(double seconds);

    int points() const { return points_; }
    int maxPoints() const { return int(records_.size()) * PointsPerTask; }
    // Tasks answered fully right in a row, up to now, and the longest such run.
    int streak() const { return streak_; }
    int bestStreak() const { return bestStreak_; }
    const std::vector<ExerciseRecord>& records() const { return records_; }

private:
    struct Planned {
        int level;
        int serial;
        bool repeat;
    };
    void next();

    int variant_;
    TaskSetting setting_;
    int taskVersion_;
    std::deque<Planned> plan_;
    std::optional<Exercise> current_;
    bool currentIsRepeat_ = false;
    std::vector<int> nextRepeatSerial_;  // per level
    std::vector<ExerciseRecord> records_;
    int points_ = 0;
    int streak_ = 0;
    int bestStreak_ = 0;
};

} // namespace tochkomer
