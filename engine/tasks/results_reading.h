// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/tasks/exercise.h"
#include "engine/tasks/task_setting.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace tochkomer {

// One task's row of a results file, as written: what the file says, to be checked again.
struct ResultsRow {
    int line = 0; // in the file, from 1
    int level = 0;
    std::string task;
    std::string answer;
    std::string rightAnswer;
    double seconds = 0;
    int points = 0;
    int outOf = 0;
};

// A results file as the tasks window saves it: the student, the variant, a row a task and the
// total row.
struct ResultsFileContent {
    std::string student;
    int variant = 0;
    TaskSetting setting = TaskSetting::Training; // from the variant's «К»; files without it are trainings
    std::vector<ResultsRow> rows;
    int totalPoints = 0;
    int totalOutOf = 0;
    double totalSeconds = 0;
    int taskVersion = TaskVersion; // the version of the tasks, from the file's column or its wording
    bool earlierWording = false;   // written before the version was named, when tasks were worded otherwise
};

// Why a file could not be read, and where: `line` 0 for the whole file.
struct ResultsFileFault {
    int line = 0;
    std::string fault;
};

// The longest time a file may give, for a task and for the whole run: a lesson takes less than
// a day, and a longer time is a damaged or edited file.
inline constexpr double LongestResultsSeconds = 24 * 60 * 60;

// Reads a results file's bytes, as the tasks window saves them or as a spreadsheet saves them
// again (semicolons, decimal commas, every field quoted, CRLF), and the files an earlier
// version wrote under a Russian locale (a time's decimal comma unquoted, splitting its field).
// An empty file, a file of another program, one not in UTF-8, one with a column missing, a
// line cut short or a time no lesson takes is refused with the first fault found; the fault
// quotes at most the start of a field.
std::variant<ResultsFileContent, ResultsFileFault> readResultsFile(const std::string& bytes);

// The fields of one CSV record from `text` at `at` (moved past it and its line end), the way
// spreadsheets quote them; nothing when a quote is left open at the end of the text.
std::optional<std::vector<std::string>> nextCsvRecord(const std::string& text, std::size_t& at, int& line,
                                                      char separator = ',');

} // namespace tochkomer
