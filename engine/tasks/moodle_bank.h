// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/tasks/exercise_check.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tochkomer {

// How a kind of task is marked once it is in Moodle.
enum class MoodleMarking {
    AsTheProgram,      // the same points for every answer: numbers, and cloze questions of two parts
    ChoosingAnAnswer,  // a choice of whole answers, each worth what the program's check gives it
    ByTheTeacher,      // an essay the teacher marks, with the check to apply beside it
};
MoodleMarking moodleMarking(ExerciseKind kind);
// What the export dialog says of a kind's marking, in a sentence.
std::string moodleMarkingText(ExerciseKind kind);

// One choice of a multiple-choice question: an answer as the program writes it, and its share
// of the points in percent (what the program's check gives that answer).
struct MoodleChoice {
    ExerciseAnswer answer;
    std::string text;
    int fraction = 0;
};
// The whole answers offered for a task marked by choosing one: the right one, and answers one
// step and two steps from it.
std::vector<MoodleChoice> moodleChoices(const Exercise& task);

// Which tasks go into a question bank: the first task of each chosen level of every variant
// from `firstVariant` to `lastVariant`, as the printed cards give them.
struct MoodleBankRequest {
    int firstVariant = FirstVariant;
    int lastVariant = FirstVariant;
    std::vector<int> levels;
};
// The most tasks one file holds: 1,000 variants of every level, about 55 MB, which an LMS still
// takes in one upload.
inline constexpr int MoodleBankMostTasks = 6000;
int moodleTaskCount(const MoodleBankRequest& request);
// Why the request cannot be written, in a sentence, or nothing.
std::optional<std::string> moodleBankProblem(const MoodleBankRequest& request);

// The category of a level's questions, under the version of the tasks: a quiz's random
// question from it gives each student another variant's task of that level.
std::string moodleCategory(int level);

// The tasks as one Moodle XML question bank in UTF-8: a category a level, then a question a
// task. `goOn`, told the tasks written so far, stops it by answering false: then nothing.
std::optional<std::string> moodleBankXml(const MoodleBankRequest& request,
                                         const std::function<bool(int)>& goOn = {});

} // namespace tochkomer
