// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/tasks/class_tables.h"

#include "engine/common/russian_words.h"
#include "engine/tasks/exercise_texts.h"
#include "engine/tasks/task_setting.h"

namespace tochkomer {

namespace {

// Turns a ClassOverview into spreadsheet tables: each PlainTable gets a title, typed column
// headings and rows whose cells follow the order of those headings. classTables is the entry that
// gathers all four, building the hardest tasks and the unread files itself and taking the other
// two from studentsTable and byKindTable. Whole numbers are passed as double, and an empty
// TableCell stands where there is no value to show. The overview is only read, so the tables can
// be built in any order.
std::string marks(const StudentResults& student)
{
    std::string joined;
    // The separator goes in front of a mark only when something is already joined, so two marks
    // give "a; b" and a lone one has no stray "; ".
    const auto add = [&joined](const std::string& mark) { joined += (joined.empty() ? "" : "; ") + mark; };
    if (!student.problem.empty())
        add(student.problem);
    if (student.editedInFile())
        add("изменено в файле");
    if (student.sameStudentAgain)
        add("у ученика несколько файлов");
    if (student.variantShared)
        add("вариант есть у другого ученика");
    return joined;
}

// Gives a fraction, not a per cent figure: 3 of 4 is 0.75. The cast comes before the division,
// which would otherwise drop the fraction; a whole of zero gives 0.0 instead of dividing by it.
double shareOf(int part, int whole)
{
    return whole > 0 ? double(part) / whole : 0.0;
}

} // namespace

PlainTable studentsTable(const ClassOverview& overview)
{
    PlainTable table{"Ученики",
                     {{"Ученик", ColumnType::Text},
                      {"Вариант", ColumnType::Integer},
                      {"Заданий", ColumnType::Integer},
                      {"Баллы", ColumnType::Integer},
                      {"Из", ColumnType::Integer},
                      {"Доля баллов", ColumnType::Share},
                      {"Время (с)", ColumnType::Number},
                      {"Оценка (" + gradeScaleText(overview.scale) + ")", ColumnType::Integer},
                      {"Работа", ColumnType::Text},
                      {"Замечания", ColumnType::Text},
                      {"Файл", ColumnType::Text}},
                     {}};
    for (const StudentResults& student : overview.students) {
        const int grade = gradeOf(student, overview.scale);
        // The cells must stay in step with the eleven headings above. A grade of zero or less
        // leaves its cell empty, so it does not appear as a number.
        table.rows.push_back({student.student, double(student.variant), double(student.tasks.size()), double(student.points()),
                              double(student.maxPoints()), shareOf(student.points(), student.maxPoints()), student.seconds(),
                              grade > 0 ? TableCell(double(grade)) : TableCell(), settingName(student.setting), marks(student),
                              student.file});
    }
    return table;
}

PlainTable byKindTable(const ClassOverview& overview)
{
    PlainTable table{"По видам заданий",
                     {{"Вид задания", ColumnType::Text},
                      {"Верно", ColumnType::Integer},
                      {"Частично верно", ColumnType::Integer},
                      {"Неверно", ColumnType::Integer},
                      {"Пропущено", ColumnType::Integer},
                      {"Доля верных", ColumnType::Share}},
                     {}};
    for (int kind = 0; kind < KindCount; ++kind) {
        // The counts are indexed from 0 but ExerciseKind starts at 1, hence the kind + 1 for the
        // title.
        const auto& counts = overview.byKind[std::size_t(kind)];
        std::vector<TableCell> row{kindTitle(ExerciseKind(kind + 1))};
        int all = 0;
        // Counts are copied in stored order, so that order has to match the four outcome headings.
        for (int count : counts) {
            row.emplace_back(double(count));
            all += count;
        }
        // Partly right and skipped tasks count in the whole but not as right: 6 right, 2 partly, 1
        // wrong and 1 skipped give 0.6.
        row.emplace_back(shareOf(counts[std::size_t(TaskOutcome::Right)], all));
        table.rows.push_back(std::move(row));
    }
    return table;
}

std::vector<PlainTable> classTables(const ClassOverview& overview)
{
    PlainTable hardest{"Трудные задания",
                       {{"Верно решили", ColumnType::Integer},
                        {"Решали", ColumnType::Integer},
                        {"Доля верных", ColumnType::Share},
                        {"Вид", ColumnType::Text},
                        {"Варианты", ColumnType::Text},
                        {"Задание", ColumnType::Text}},
                       {}};
    for (const HardTask& task : overview.hardest) {
        std::vector<std::string> variants;
        for (const int variant : task.variants)
            variants.push_back(taskVariantLabel(variant));
        hardest.rows.push_back({double(task.right), double(task.attempts), shareOf(task.right, task.attempts), kindTitle(task.kind),
                                listed(variants), task.text});
    }
    PlainTable unread{"Не прочитано", {{"Файл", ColumnType::Text}, {"Строка", ColumnType::Integer}, {"Причина", ColumnType::Text}}, {}};
    // A fault without a positive line number gets an empty line cell.
    for (const UnreadFile& file : overview.unread)
        unread.rows.push_back({file.file, file.fault.line > 0 ? TableCell(double(file.fault.line)) : TableCell(), file.fault.fault});
    return {studentsTable(overview), byKindTable(overview), std::move(hardest), std::move(unread)};
}

} // namespace tochkomer
