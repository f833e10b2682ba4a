// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/tasks/exercise_session.h"
#include "engine/tasks/results_reading.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace tochkomer {

// How a task went, as the class overview counts it.
enum class TaskOutcome { Right, Half, Wrong, Skipped };
inline constexpr int TaskOutcomeCount = 4;
inline constexpr int KindCount = 6;

// One row of a results file, checked again: the task made afresh from the variant, the level
// and the row's place in the run, the answer read back from its text and checked by the
// program's own checker.
struct RecheckedTask {
    int line = 0;
    Exercise task;
    std::optional<ExerciseAnswer> answer; // nothing when skipped or when the text cannot be read
    bool skipped = false;
    ExerciseVerdict verdict;
    double seconds = 0;
    std::string answerText;      // as the file has it
    int pointsInFile = 0;
    std::vector<std::string> editedInFile; // what the file says otherwise than the re-check: "баллы", …
    TaskOutcome outcome() const;
};

// A student's file, checked again. The points are the re-check's, never the file's.
struct StudentResults {
    std::string file;
    std::string student;
    int variant = 0;
    TaskSetting setting = TaskSetting::Training;
    std::vector<RecheckedTask> tasks;
    std::string problem;          // why the rows cannot belong to the variant; then no tasks are counted
    bool totalEditedInFile = false;
    bool sameStudentAgain = false; // another file of the same student
    bool variantShared = false;    // another student with the same variant
    int points() const;
    int maxPoints() const;
    double seconds() const;
    bool editedInFile() const;
};

StudentResults recheckResults(const std::string& file, const ResultsFileContent& content);

// A task's answer read back from its text in a results file, or nothing when the text is not
// what the program writes for any answer to it.
std::optional<ExerciseAnswer> answerFromText(const Exercise& task, const std::string& text);

struct UnreadFile {
    std::string file;
    ResultsFileFault fault;
};

struct HardTask {
    std::string text;
    ExerciseKind kind;
    int attempts = 0;
    int right = 0;
};

// The whole class: every student (by name, then by file), the files not read, the flags, and by kind of task how many
// were answered right, half right, wrong and skipped.
struct ClassOverview {
    std::vector<StudentResults> students;
    std::vector<UnreadFile> unread;
    std::array<std::array<int, TaskOutcomeCount>, KindCount> byKind{};
    std::vector<HardTask> hardest; // the lowest share right first, at most five
};
ClassOverview classOverview(std::vector<StudentResults> students, std::vector<UnreadFile> unread);

// "28 учеников, средний балл 71 %, труднее всего — декодирование."
std::string classSummary(const ClassOverview& overview);
// The class table and the table by kind, as the results files are written: UTF-8 with a
// byte-order mark, quoted texts guarded against formulas.
std::string classTableCsv(const ClassOverview& overview);
std::string byKindCsv(const ClassOverview& overview);

// The kind's name inside a sentence: "декодирование".
std::string kindInSentence(ExerciseKind kind);
std::string taskOutcomeName(TaskOutcome outcome);
// Points as a share of the maximum, rounded: 71; 0 when nothing was done.
int percentOf(int points, int maxPoints);

} // namespace tochkomer
