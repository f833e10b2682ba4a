// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/tasks/class_results.h"

#include "engine/common/alphabetical_order.h"
#include "engine/common/russian_words.h"
#include "engine/tasks/exercise_results.h"
#include "engine/tasks/exercise_texts.h"
#include "engine/tasks/first_version_answers.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace tochkomer {

namespace {

std::vector<int> numbersIn(const std::string& text)
{
    std::vector<int> numbers;
    const std::string unset = UnsetNumberText;
    for (std::size_t i = 0; i < text.size();) {
        if (text.compare(i, unset.size(), unset) == 0) {
            numbers.push_back(-1);
            i += unset.size();
            continue;
        }
        if (text[i] < '0' || text[i] > '9') {
            ++i;
            continue;
        }
        int value = 0;
        std::size_t digits = 0;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++digits)
            value = digits < 6 ? value * 10 + (text[i] - '0') : value;
        numbers.push_back(digits <= 6 ? value : -1);
    }
    return numbers;
}

// Dots are named by row and column, "3.2": two numbers a dot.
std::optional<Glyph> dotsFrom(const std::vector<int>& numbers, std::size_t from)
{
    if ((numbers.size() - from) % 2 != 0)
        return std::nullopt;
    Glyph dots{};
    for (std::size_t i = from; i + 1 < numbers.size(); i += 2) {
        const int row = numbers[i], column = numbers[i + 1];
        if (row < 1 || row > GlyphRows || column < 1 || column > GlyphColumns)
            return std::nullopt;
        dots[std::size_t(dotIndex(row - 1, column - 1) - 1)] = 1;
    }
    return dots;
}

// Dots named by their numbers 1–35, as the program named them before rows and columns.
std::optional<Glyph> numberedDots(const std::vector<int>& numbers)
{
    Glyph dots{};
    for (const int number : numbers) {
        if (number < 1 || number > GlyphDots)
            return std::nullopt;
        dots[std::size_t(number - 1)] = 1;
    }
    return dots;
}

// A text as the program wrote it before it kept formulas on one line and named dots by row and
// column: no-break spaces as spaces, no word joiners, and a dot "2.1" as its number, "6". Texts
// the same but for these say the same.
std::string asEarlierWritten(const std::string& text)
{
    const auto digit = [&](std::size_t i) { return i < text.size() && text[i] >= '0' && text[i] <= '9'; };
    std::string plain;
    for (std::size_t i = 0; i < text.size();) {
        if (text.compare(i, 2, "\xC2\xA0") == 0) { // a no-break space
            plain += ' ';
            i += 2;
        } else if (text.compare(i, 3, "\xE2\x81\xA0") == 0) { // a word joiner
            i += 3;
        } else if (digit(i) && text.compare(i + 1, 1, ".") == 0 && digit(i + 2) && (i == 0 || !digit(i - 1)) && !digit(i + 3) &&
                   text[i] >= '1' && text[i] <= '0' + GlyphRows && text[i + 2] >= '1' && text[i + 2] <= '0' + GlyphColumns) {
            plain += std::to_string(dotIndex(text[i] - '1', text[i + 2] - '1'));
            i += 3;
        } else {
            plain += text[i++];
        }
    }
    return plain;
}

// The answers whose text the numbers in `text` could make; the caller keeps the one whose text
// is the same to the letter.
std::vector<ExerciseAnswer> candidates(const Exercise& task, const std::string& text)
{
    const std::vector<int> numbers = numbersIn(text);
    std::vector<ExerciseAnswer> found;
    ExerciseAnswer answer;
    switch (task.kind) {
    case ExerciseKind::PairDistance:
        if (numbers.size() == 1) {
            answer.number = numbers[0];
            found.push_back(answer);
        }
        break;
    case ExerciseKind::DifferingDots:
    case ExerciseKind::Design:
        if (const auto dots = dotsFrom(numbers, 0)) {
            answer.dots = *dots;
            found.push_back(answer);
        }
        if (const auto dots = numberedDots(numbers)) {
            answer.dots = *dots;
            found.push_back(answer);
        }
        break;
    case ExerciseKind::SmallCode:
        if (!numbers.empty() && numbers.size() % 2 == 1) {
            answer.number = numbers[0];
            for (std::size_t i = 1; i + 1 < numbers.size(); i += 2)
                answer.pairs.push_back({numbers[i], numbers[i + 1]});
            found.push_back(answer);
        }
        break;
    case ExerciseKind::DistancePower:
        if (task.power != PowerQuestion::WhatItBuys && numbers.size() == 1) {
            answer.number = numbers[0];
            found.push_back(answer);
        } else if (task.power == PowerQuestion::WhatItBuys && numbers.size() == 2) {
            answer.detects = numbers[0];
            answer.corrects = numbers[1];
            found.push_back(answer);
        }
        break;
    case ExerciseKind::Decoding:
        // Version 1 asked in one part, with a choice of its own for an error that does not show.
        for (int digit = -1; digit <= (task.version == 1 ? DecodesUnnoticed : DecodesToTie); ++digit)
            for (int notices = -1; notices <= (task.version == 1 ? -1 : 1); ++notices) {
                answer.decodesTo = digit;
                answer.notices = notices;
                found.push_back(answer);
            }
        break;
    }
    return found;
}

} // namespace

TaskOutcome RecheckedTask::outcome() const
{
    // Asked before the verdict, because recheckResults leaves a skipped task's verdict at its
    // default.
    if (skipped)
        return TaskOutcome::Skipped;
    return verdict.right() ? TaskOutcome::Right : verdict.points > 0 ? TaskOutcome::Half : TaskOutcome::Wrong;
}

int StudentResults::points() const
{
    int sum = 0;
    for (const RecheckedTask& task : tasks)
        sum += task.verdict.points;
    return sum;
}

// Counts the tasks re-checked, skipped ones included, not the length of a full run. A file whose
// tasks were dropped has a maximum of 0, which percentOf allows for.
int StudentResults::maxPoints() const
{
    return int(tasks.size()) * PointsPerTask;
}

double StudentResults::seconds() const
{
    double sum = 0;
    for (const RecheckedTask& task : tasks)
        sum += task.seconds;
    return sum;
}

bool StudentResults::editedInFile() const
{
    return totalEditedInFile ||
           std::any_of(tasks.begin(), tasks.end(), [](const RecheckedTask& task) { return !task.editedInFile.empty(); });
}

std::optional<ExerciseAnswer> answerFromText(const Exercise& task, const std::string& text)
{
    const auto written = [&](const ExerciseAnswer& answer) {
        return task.version == 1 ? firstVersionAnswerText(task, answer) : answerText(task, answer);
    };
    for (const ExerciseAnswer& answer : candidates(task, text))
        if (asEarlierWritten(written(answer)) == asEarlierWritten(text))
            return answer;
    return std::nullopt;
}

StudentResults recheckResults(const std::string& file, const ResultsFileContent& content)
{
    StudentResults results;
    results.file = file;
    results.student = content.student;
    results.variant = content.variant;
    results.setting = content.setting;
    results.totalPointsInFile = content.totalPoints;
    results.totalOutOfInFile = content.totalOutOf;
    if (content.rows.empty())
        return results;
    // The run is played again with the re-checked answers, so that a repeat comes where the
    // program would have put it.
    // An exam's run has no similar tasks, and its tasks are the exam variant's own; each
    // version's tasks are made as that version made them.
    ExerciseSession session(content.variant, content.rows.front().level, content.setting, content.taskVersion);
    results.tasks.reserve(content.rows.size()); // a class keeps thousands: no room to spare
    for (const ResultsRow& row : content.rows) {
        if (session.finished() || session.current().level != row.level) {
            results.problem = "строка " + std::to_string(row.line) + ": в варианте " + variantLabel(content.variant, content.setting) +
                              (session.finished() ? " заданий меньше" : " здесь задание уровня " +
                                                                             std::to_string(session.current().level)) +
                              ": строки не из этого варианта";
            results.tasks.clear();
            return results;
        }
        RecheckedTask checked;
        checked.line = row.line;
        const Exercise task = session.current();
        checked.task = task;
        checked.seconds = row.seconds;
        checked.answerText = row.answer;
        checked.pointsInFile = row.points;
        // A file of before the tasks' version was named worded its tasks and right answers
        // otherwise: its answers and points are checked, not its wording.
        if (!content.earlierWording && row.task != taskText(task))
            checked.editedInFile.push_back("задание");
        if (row.answer == "пропущено") {
            checked.skipped = true;
            session.skip(row.seconds);
        } else {
            checked.answer = answerFromText(task, row.answer);
            if (!checked.answer)
                checked.editedInFile.push_back("ответ");
            // An answer that cannot be read back earns nothing, as an empty one does.
            checked.verdict = session.answer(checked.answer.value_or(ExerciseAnswer{}), row.seconds);
        }
        if (!content.earlierWording && row.rightAnswer != rightAnswerText(task))
            checked.editedInFile.push_back("правильный ответ");
        if (row.points != checked.verdict.points || row.outOf != PointsPerTask)
            checked.editedInFile.push_back("баллы");
        results.tasks.push_back(std::move(checked));
    }
    results.totalEditedInFile =
        content.totalPoints != results.points() || content.totalOutOf != results.maxPoints();
    return results;
}

namespace {

// What makes a task the question it is, as sameQuestion compares tasks: the same key in two
// variants is one task.
std::string questionKey(const Exercise& task)
{
    // Version 1 asked a decoding in one part: another question about the same word.
    const bool onePartDecoding = task.kind == ExerciseKind::Decoding && task.version == 1;
    std::string key{char(task.kind), char(task.power), char(task.givenDistance), char(task.givenErrors),
                     char(task.sentDigit), char(task.designDigit), char(task.target), char(onePartDecoding)};
    for (const int digit : task.digits)
        key += char('0' + digit);
    key += '|';
    for (const Glyph& glyph : task.font)
        for (const auto dot : glyph)
            key += char('0' + dot);
    for (const auto dot : task.received)
        key += char('0' + dot);
    return key;
}

// A hard task's text: a decoding task asks in the same words whatever was sent, so the word it
// was is told apart.
std::string hardTaskText(const Exercise& task)
{
    std::string text = taskText(task);
    if (task.kind == ExerciseKind::Decoding) {
        Glyph flipped{};
        int count = 0;
        for (int dot = 0; dot < GlyphDots; ++dot) {
            flipped[dot] = task.received[dot] != task.font[task.sentDigit][dot];
            count += flipped[dot];
        }
        text += " Передали цифру " + std::to_string(task.sentDigit) + "; " + (count == 1 ? "искажена " : "искажены ") +
                dotsText(flipped) + ".";
    }
    return text;
}

} // namespace

ClassOverview classOverview(std::vector<StudentResults> students, std::vector<UnreadFile> unread, GradeScale scale)
{
    ClassOverview overview;
    overview.scale = scale;
    // A class list's order: by name, then by file.
    std::stable_sort(students.begin(), students.end(), [](const StudentResults& a, const StudentResults& b) {
        return std::make_tuple(alphabeticalKey(a.student), std::cref(a.file)) <
               std::make_tuple(alphabeticalKey(b.student), std::cref(b.file));
    });
    // A student is a name as the register takes it: «Семёнов» and «семенов» are one.
    std::vector<std::string> names;
    names.reserve(students.size());
    std::map<std::string, int> byName;
    // A variant's first student, and whether another one has it too.
    std::map<int, std::pair<std::string, bool>> byVariant;
    for (const StudentResults& student : students) {
        names.push_back(alphabeticalFold(student.student));
        ++byName[names.back()];
        auto [variant, added] = byVariant.try_emplace(generatorVariant(student.variant, student.setting), names.back(), false);
        variant->second.second = variant->second.second || (!added && variant->second.first != names.back());
    }
    overview.studentCount = int(byName.size());
    for (std::size_t i = 0; i < students.size(); ++i) {
        students[i].sameStudentAgain = byName[names[i]] > 1;
        students[i].variantShared = byVariant[generatorVariant(students[i].variant, students[i].setting)].second;
    }

    // Each question once, whichever variants asked it.
    std::map<std::string, HardTask> seen;
    for (const StudentResults& student : students)
        for (const RecheckedTask& task : student.tasks) {
            ++overview.byKind[std::size_t(int(task.task.kind) - 1)][std::size_t(task.outcome())];
            const Exercise exercise = task.task; // made again from the numbers kept
            auto [found, added] = seen.try_emplace(questionKey(exercise));
            HardTask& hard = found->second;
            if (added) {
                hard.text = hardTaskText(exercise);
                hard.kind = task.task.kind;
            }
            if (!std::binary_search(hard.variants.begin(), hard.variants.end(), task.task.variant))
                hard.variants.insert(std::upper_bound(hard.variants.begin(), hard.variants.end(), task.task.variant),
                                     task.task.variant);
            ++hard.attempts;
            hard.right += task.outcome() == TaskOutcome::Right ? 1 : 0;
        }
    for (auto& [key, task] : seen)
        if (task.right < task.attempts)
            overview.hardest.push_back(std::move(task));
    // The lowest share right first; of equal shares, the one more students met, then the first variant's.
    std::stable_sort(overview.hardest.begin(), overview.hardest.end(), [](const HardTask& a, const HardTask& b) {
        const long long left = (long long)a.right * b.attempts, right = (long long)b.right * a.attempts;
        if (left != right)
            return left < right;
        return a.attempts != b.attempts ? a.attempts > b.attempts : a.variants < b.variants;
    });
    if (overview.hardest.size() > 5)
        overview.hardest.resize(5);
    overview.students = std::move(students);
    overview.unread = std::move(unread);
    return overview;
}

int gradeOf(const StudentResults& student, const GradeScale& scale)
{
    if (student.maxPoints() == 0)
        return 0;
    const int percent = percentOf(student.points(), student.maxPoints());
    return percent >= scale.five ? 5 : percent >= scale.four ? 4 : percent >= scale.three ? 3 : 2;
}

std::string gradeScaleText(const GradeScale& scale)
{
    return "5 — от " + std::to_string(scale.five) + " %, 4 — от " + std::to_string(scale.four) + " %, 3 — от " +
           std::to_string(scale.three) + " %, иначе 2";
}

std::string variantsText(const std::vector<int>& variants)
{
    constexpr NumberForms Label{"вариант", "варианты", "варианты"};
    std::vector<std::string> items;
    for (const int variant : variants)
        items.push_back(taskVariantLabel(variant));
    return labelledList(items, Label, "");
}

int percentOf(int points, int maxPoints)
{
    // Multiplying by 100.0 first keeps the division out of integers: 5 of 7 is 71.43 and gives 71.
    // lround takes halves away from zero, so 1 of 8, 12.5, gives 13.
    return maxPoints > 0 ? int(std::lround(100.0 * points / maxPoints)) : 0;
}

std::string kindInSentence(ExerciseKind kind)
{
    switch (kind) {
    case ExerciseKind::PairDistance: return "расстояние пары";
    case ExerciseKind::DifferingDots: return "различающиеся точки";
    case ExerciseKind::SmallCode: return "расстояние кода";
    case ExerciseKind::DistancePower: return "что даёт расстояние";
    case ExerciseKind::Decoding: return "декодирование";
    case ExerciseKind::Design: return "конструирование кода";
    }
    // Reached only by a value outside the enum, which a cast from a number could produce.
    return {};
}

std::string taskOutcomeName(TaskOutcome outcome)
{
    switch (outcome) {
    case TaskOutcome::Right: return "Верно";
    case TaskOutcome::Half: return "Частично верно";
    case TaskOutcome::Wrong: return "Неверно";
    case TaskOutcome::Skipped: return "Пропущено";
    }
    return {};
}

std::string classSummary(const ClassOverview& overview)
{
    if (overview.students.empty())
        return overview.unread.empty() ? "Откройте файлы результатов учеников."
                                       : "Ни один файл не прочитан: " + countOf(long(overview.unread.size()), Files) + " с ошибками.";
    int points = 0, maxPoints = 0;
    for (const StudentResults& student : overview.students) {
        points += student.points();
        maxPoints += student.maxPoints();
    }
    std::string text = countOf(overview.studentCount, Students) + ", " + countOf(long(overview.students.size()), Files) +
                       ", средний результат " + std::to_string(percentOf(points, maxPoints)) + " %";
    // The hardest kinds: the lowest share answered fully right, among kinds someone met; several
    // at one share are named together.
    std::vector<std::string> hardest;
    long long lowestRight = 1, lowestMet = 1;
    for (int kind = 0; kind < KindCount; ++kind) {
        const auto& counts = overview.byKind[std::size_t(kind)];
        const long long met = counts[0] + counts[1] + counts[2] + counts[3];
        const long long right = counts[std::size_t(TaskOutcome::Right)];
        if (met == 0 || right == met)
            continue;
        if (right * lowestMet < lowestRight * met) {
            lowestRight = right;
            lowestMet = met;
            hardest.clear();
        }
        if (right * lowestMet == lowestRight * met)
            hardest.push_back(kindInSentence(ExerciseKind(kind + 1)));
    }
    if (!hardest.empty())
        text += ", труднее всего — " + listed(hardest) + (hardest.size() > 1 ? " (поровну)" : "");
    text += ".";
    if (!overview.unread.empty())
        text += " Не прочитано: " + countOf(long(overview.unread.size()), Files) + ".";
    return text;
}

std::string classTableCsv(const ClassOverview& overview)
{
    std::string csv = "\xEF\xBB\xBF";
    csv += "Ученик,Вариант,Заданий,Баллы,Из,Процент," + csvField("Оценка (" + gradeScaleText(overview.scale) + ")") +
           ",Время (с),Изменено в файле,Замечания,Файл\n";
    for (const StudentResults& student : overview.students) {
        std::vector<std::string> marks;
        if (!student.problem.empty())
            marks.push_back(student.problem);
        if (student.sameStudentAgain)
            marks.push_back("у ученика несколько файлов");
        if (student.variantShared)
            marks.push_back("вариант есть у другого ученика");
        std::string joined;
        for (const std::string& mark : marks)
            joined += (joined.empty() ? "" : "; ") + mark;
        const int grade = gradeOf(student, overview.scale);
        csv += csvField(student.student) + "," + variantLabel(student.variant, student.setting) + "," +
               std::to_string(student.tasks.size()) +
               "," + std::to_string(student.points()) + "," + std::to_string(student.maxPoints()) + "," +
               std::to_string(percentOf(student.points(), student.maxPoints())) + "," +
               (grade > 0 ? std::to_string(grade) : "") + "," + csvSeconds(student.seconds()) + "," +
               (student.editedInFile() ? "да" : "нет") + "," + csvField(joined) + "," + csvField(student.file) + "\n";
    }
    // A file not read is a row too, so that the table shows whose results are missing.
    for (const UnreadFile& file : overview.unread)
        csv += ",,,,,,,,," + csvField("не прочитан: " + unreadReason(file)) + "," + csvField(file.file) + "\n";
    return csv;
}

std::string unreadReason(const UnreadFile& file)
{
    return (file.fault.line > 0 ? "строка " + std::to_string(file.fault.line) + ": " : std::string()) + file.fault.fault;
}

std::string byKindCsv(const ClassOverview& overview)
{
    std::string csv = "\xEF\xBB\xBF";
    csv += "Вид задания,Верно,Частично верно,Неверно,Пропущено\n";
    for (int kind = 0; kind < KindCount; ++kind) {
        const auto& counts = overview.byKind[std::size_t(kind)];
        csv += csvField(kindTitle(ExerciseKind(kind + 1)));
        for (int count : counts)
            csv += "," + std::to_string(count);
        csv += "\n";
    }
    return csv;
}

} // namespace tochkomer
