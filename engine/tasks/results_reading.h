// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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
};

// Why a file could not be read, and where: `line` 0 for the whole file.
struct ResultsFileFault {
    int line = 0;
    std::string fault;
};

// Reads a results file's bytes. A file of another program, one in another encoding, one with a
// column missing or a line cut short is refused with the first fault found.
std::variant<ResultsFileContent, ResultsFileFault> readResultsFile(const std::string& bytes);

// The fields of one CSV record from `text` at `at` (moved past it and its line end), the way
// spreadsheets quote them; nothing when a quote is left open at the end of the text.
std::optional<std::vector<std::string>> nextCsvRecord(const std::string& text, std::size_t& at, int& line);

} // namespace tochkomer
