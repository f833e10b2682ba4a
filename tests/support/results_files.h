// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/tasks/exercise_results.h"
#include "engine/tasks/results_reading.h"
#include "support/exercise_answers.h"

#include <string>
#include <vector>

namespace tochkomer::testing {

// A run of `variant` from the first level to the last, its tasks in turn answered right, wrong,
// with nothing given, and skipped, each taking a time with a fraction; its tasks of `version`.
inline ExerciseSession turnsRun(int variant, int version = TaskVersion)
{
    ExerciseSession session(variant, FirstLevel, TaskSetting::Training, version);
    for (int i = 0; !session.finished(); ++i) {
        const double seconds = 3.25 + 1.1 * i;
        switch (i % 4) {
        case 0: session.answer(rightAnswer(session.current()), seconds); break;
        case 1: session.answer(wrongAnswer(session.current()), seconds); break;
        case 2: session.answer(ExerciseAnswer{}, seconds); break;
        default: session.skip(seconds); break;
        }
    }
    return session;
}

// The records of a CSV text after its byte-order mark, as written.
inline std::vector<std::vector<std::string>> csvRecords(const std::string& csv, char separator = ',')
{
    const std::string text = csv.rfind("\xEF\xBB\xBF", 0) == 0 ? csv.substr(3) : csv;
    std::vector<std::vector<std::string>> records;
    std::size_t at = 0;
    int line = 1;
    while (at < text.size())
        records.push_back(nextCsvRecord(text, at, line, separator).value());
    return records;
}

inline std::string quotedField(const std::string& text)
{
    std::string quoted = "\"";
    for (const char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

// A results file as a spreadsheet set for Russian saves it again: every field quoted, fields
// apart by semicolons, the times with a decimal comma, CRLF line ends and no byte-order mark.
inline std::string asRussianSpreadsheet(const std::string& csv)
{
    std::string resaved;
    bool header = true;
    for (std::vector<std::string> record : csvRecords(csv)) {
        if (!header)
            for (char& c : record[7])
                c = c == '.' ? ',' : c;
        header = false;
        for (std::size_t i = 0; i < record.size(); ++i)
            resaved += (i ? ";" : "") + quotedField(record[i]);
        resaved += "\r\n";
    }
    return resaved;
}

// A results file as an earlier version wrote it under a Russian locale: no column of the tasks'
// version, and the times with a decimal comma, unquoted, so that each splits into two fields.
inline std::string asEarlierRussianLocale(const std::string& csv)
{
    std::string written = "\xEF\xBB\xBF";
    bool header = true;
    for (std::vector<std::string> record : csvRecords(csv)) {
        record.pop_back();
        for (std::size_t i = 0; i < record.size(); ++i) {
            const bool text = i == 0 || (i >= 4 && i <= 6);
            std::string field = record[i];
            if (!header && i == 7)
                field[field.find('.')] = ',';
            written += (i ? "," : "") + (text && !header ? quotedField(field) : field);
        }
        header = false;
        written += "\n";
    }
    return written;
}

} // namespace tochkomer::testing
