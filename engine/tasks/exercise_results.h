// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/tasks/exercise_session.h"
#include "engine/tasks/task_setting.h"

#include <optional>
#include <string>

namespace tochkomer {

// What is wrong with a student's name, in a sentence; nothing when it will do. The name goes
// into the results and a file name, so it may not be empty, hold a slash or control characters,
// or run longer than a line.
std::optional<std::string> studentNameProblem(const std::string& name);

// A variant number typed in, or what is wrong with it: "17" for a training, "К17" (or "K17")
// for an exam.
struct VariantParse {
    int variant = 0;
    std::string problem;  // empty when `variant` holds the number
    TaskSetting setting = TaskSetting::Training;
};
VariantParse parseVariant(const std::string& text);

// The run's answers as a UTF-8 CSV table, with a byte-order mark so that spreadsheets take
// it as UTF-8, a header row, a row a task and a total row; each row names the version of the
// tasks, so that the class window checks it against the tasks the student saw.
std::string resultsCsv(const std::string& student, const ExerciseSession& session);

// A text as the results files write it: quoted, quotes doubled, and a text a spreadsheet would
// take for a formula with an apostrophe before it, so that opening the file runs nothing a
// student typed. The class's tables use it too.
std::string csvField(const std::string& text);
// Seconds with one decimal and a decimal point: "12.5".
std::string csvSeconds(double seconds);

// A file name for the results: "Иванова Анна, вариант 17.csv", with the characters that a file
// dialog or a USB stick would misread replaced.
std::string resultsFileName(const std::string& student, int variant, TaskSetting setting = TaskSetting::Training);

} // namespace tochkomer
