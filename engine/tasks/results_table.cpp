// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/tasks/results_table.h"

#include "engine/tasks/exercise_texts.h"

namespace tochkomer {

// Builds the rows in one pass over the session's records. The seconds are summed here, while the
// total's points and maximum come from the session. The column order is the one
// results_reading.cpp expects, without its version column.
PlainTable resultsTable(const std::string& student, const ExerciseSession& session)
{
    PlainTable table{"Результаты",
                     {{"Ученик", ColumnType::Text},
                      {"Вариант", ColumnType::Integer},
                      {"№", ColumnType::Integer},
                      {"Уровень", ColumnType::Integer},
                      {"Задание", ColumnType::Text},
                      {"Ответ ученика", ColumnType::Text},
                      {"Правильный ответ", ColumnType::Text},
                      {"Время (с)", ColumnType::Number},
                      {"Баллы", ColumnType::Integer},
                      {"Из", ColumnType::Integer}},
                     {}};
    // An exam's variant as its card names it, "К17": a plain 17 is another variant's tasks.
    const TableCell variant = session.setting() == TaskSetting::Exam ? TableCell(variantLabel(session.variant(), session.setting()))
                                                                     : TableCell(double(session.variant()));
    // `number` is a double because it goes straight into a cell; it is raised before use, so the
    // first task is 1.
    double number = 0, seconds = 0;
    for (const ExerciseRecord& record : session.records()) {
        seconds += record.seconds;
        // A record without an answer has nothing for answerText to word, so the cell says
        // «пропущено»; its seconds still count in the total.
        table.rows.push_back({student, variant, ++number, double(record.task.level), taskText(record.task),
                              record.answer ? answerText(record.task, *record.answer) : std::string("пропущено"),
                              rightAnswerText(record.task), record.seconds, double(record.verdict.points), double(PointsPerTask)});
    }
    // The number stays blank on purpose: readResultsFile takes a row for the total only when its
    // task is «Итого» and its number is empty.
    table.rows.push_back({student, variant, {}, {}, std::string("Итого"), {}, {}, seconds, double(session.points()),
                          double(session.maxPoints())});
    return table;
}

} // namespace tochkomer
