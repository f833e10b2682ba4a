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

// A task kept by the numbers that make it, in a few bytes instead of the whole task with its
// font: a class of thousands keeps one for every task of every student. It is made again,
// whole, wherever a task is wanted.
struct KeptExercise {
    ExerciseKind kind = ExerciseKind::PairDistance;
    int level = FirstLevel;
    int variant = FirstVariant;
    int serial = 0;
    int version = TaskVersion;
    KeptExercise() = default;
    KeptExercise(const Exercise& task)
        : kind(task.kind), level(task.level), variant(task.variant), serial(task.serial), version(task.version)
    {
    }
    operator Exercise() const { return makeExercise(variant, level, serial, version); }
};

// One row of a results file, checked again: the task made afresh from the variant, the level
// and the row's place in the run, the answer read back from its text and checked by the
// program's own checker.
struct RecheckedTask {
    int line = 0;
    KeptExercise task;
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
    int totalPointsInFile = 0;    // the file's own total, beside the re-check's
    int totalOutOfInFile = 0;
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
// "строка 4: оборвана", or the fault alone when it is the whole file's.
std::string unreadReason(const UnreadFile& file);

// A task as hard as the class found it: the same question counted once over every variant
// that asked it and every student who met it.
struct HardTask {
    std::string text;
    ExerciseKind kind;
    std::vector<int> variants; // the generator's numbers, ascending: an exam's past ExamVariantBase
    int attempts = 0;
    int right = 0;
};

// A grade from the percent a student earned, as shown (rounded): 5 from `five` percent, 4 from
// `four`, 3 from `three`, else 2. The default is the common school scale.
struct GradeScale {
    int five = 85;
    int four = 65;
    int three = 45;
    bool operator==(const GradeScale&) const = default;
};
// 5, 4, 3 or 2; 0 for a file with no task counted.
int gradeOf(const StudentResults& student, const GradeScale& scale);
// "5 — от 85 %, 4 — от 65 %, 3 — от 45 %, иначе 2"
std::string gradeScaleText(const GradeScale& scale);

// The whole class: every file read (by name, then by file), the files not read, the flags, and by kind of task how many
// were answered right, half right, wrong and skipped. A student is a name as a class register takes it, whatever its
// case or Ё: one student's files are flagged, and counted as one student.
struct ClassOverview {
    std::vector<StudentResults> students; // a file each
    std::vector<UnreadFile> unread;
    int studentCount = 0;                 // the names among the files
    GradeScale scale;
    std::array<std::array<int, TaskOutcomeCount>, KindCount> byKind{};
    std::vector<HardTask> hardest; // the lowest share right first, at most five
};
ClassOverview classOverview(std::vector<StudentResults> students, std::vector<UnreadFile> unread, GradeScale scale = {});

// "28 учеников, 30 файлов, средний результат 71 %, труднее всего — декодирование."
std::string classSummary(const ClassOverview& overview);
// "вариант 3", "варианты 3, 7 и 12"
std::string variantsText(const std::vector<int>& variants);
// The class table (the files not read too, each a row with its reason) and the table by kind, as
// the results files are written: UTF-8 with a byte-order mark, quoted texts guarded against
// formulas.
std::string classTableCsv(const ClassOverview& overview);
std::string byKindCsv(const ClassOverview& overview);

// The kind's name inside a sentence: "декодирование".
std::string kindInSentence(ExerciseKind kind);
std::string taskOutcomeName(TaskOutcome outcome);
// Points as a share of the maximum, rounded: 71; 0 when nothing was done.
int percentOf(int points, int maxPoints);

} // namespace tochkomer
