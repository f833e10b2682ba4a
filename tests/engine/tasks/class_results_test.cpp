// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/tasks/class_results.h"
#include "engine/tasks/exercise_results.h"
#include "engine/tasks/exercise_texts.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>
#include <variant>

namespace tochkomer {
namespace {

// An answer to `task` that goes `how`: right, half right (where the kind has halves; else
// wrong), or wrong.
ExerciseAnswer answered(const Exercise& task, TaskOutcome how)
{
    // Each kind below is spoilt starting from the right answer, so what a branch leaves alone
    // stays right; that is what a half answer lives on.
    ExerciseAnswer answer = rightAnswer(task);
    if (how == TaskOutcome::Right)
        return answer;
    const bool half = how == TaskOutcome::Half;
    switch (task.kind) {
    // One number is right or wrong, so Half comes out as Wrong here.
    case ExerciseKind::PairDistance:
        answer.number += 1;
        break;
    // Half toggles one dot, Wrong two; toggling makes a missing or an extra dot, whichever the
    // right answer allows.
    case ExerciseKind::DifferingDots:
        answer.dots[0] = !answer.dots[0];
        if (!half)
            answer.dots[1] = !answer.dots[1];
        break;
    // For a half the distance stays right without its pairs; for a wrong answer the distance is
    // spoilt as well.
    case ExerciseKind::SmallCode:
        answer.pairs.clear();
        if (!half)
            answer.number += 1;
        break;
    // The task may ask for one number or for two, errors detected and errors corrected, so both
    // `number` and `corrects` are moved, while a half keeps `detects` right. Where one number is
    // asked, nothing is left to earn the half.
    case ExerciseKind::DistancePower:
        answer.number += 1;
        answer.corrects += 1;
        if (!half)
            answer.detects += 1;
        break;
    // `notices` goes between 0 and 1. The false digit is 3, or 4 where 3 is the right one, so it
    // cannot hit the right answer by chance.
    case ExerciseKind::Decoding:
        answer.notices = 1 - answer.notices;
        if (!half)
            answer.decodesTo = answer.decodesTo == 3 ? 4 : 3;
        break;
    // An answer with no dots at all, for Half and Wrong alike.
    case ExerciseKind::Design:
        answer.dots = {};
        break;
    }
    return answer;
}

// A run of variant 17 from the first level to the last, the tasks answered in turn right,
// half right, wrong and skipped, saved as the tasks window saves it.
struct SavedRun {
    // Members are made in this order: the session first, then the file's text, which the
    // constructor fills after playing the session to its end.
    ExerciseSession session{17, FirstLevel};
    std::string csv;
    SavedRun()
    {
        const TaskOutcome turns[] = {TaskOutcome::Right, TaskOutcome::Half, TaskOutcome::Wrong, TaskOutcome::Skipped};
        // Tasks 1, 5, 9 are right, 2, 6, 10 half right, 3, 7, 11 wrong and 4, 8, 12 skipped, for
        // as long as the session goes on. The session sets its own length, hence no count here.
        for (int i = 0; !session.finished(); ++i) {
            const TaskOutcome how = turns[i % 4];
            if (how == TaskOutcome::Skipped)
                session.skip(3.5);
            else
                session.answer(answered(session.current(), how), 10.25);
        }
        // Saved once the session is finished. The 10.25 seconds given above stand in the file as
        // 10.2, which the case of a time in words searches for.
        csv = resultsCsv("Иванова Анна", session);
    }
};

// For files that must be readable. A refusal is put down with its line and fault first, and then
// std::get throws on the other alternative, so the caller never goes on with made-up content.
ResultsFileContent read(const std::string& csv)
{
    auto content = readResultsFile(csv);
    if (auto* fault = std::get_if<ResultsFileFault>(&content))
        ADD_FAILURE() << "line " << fault->line << ": " << fault->fault;
    return std::get<ResultsFileContent>(content);
}

// The text with its first `from` replaced by `to`, after the header line.
std::string edited(std::string csv, const std::string& from, const std::string& to)
{
    // Starting from the header's line break keeps the column names out of the search. If `from` is
    // not there, the failure is noted and replace then throws for a position past the end.
    const auto at = csv.find(from, csv.find('\n'));
    EXPECT_NE(at, std::string::npos) << "no «" << from << "» to edit";
    return csv.replace(at, from.size(), to);
}

// The run writes the file and recheckResults judges it from the text alone; the two must agree
// task by task on the question, on what was skipped and on the points, and no edit may be found.
TEST(ClassResults, EveryTaskOfEveryKindIsCheckedAgainAsTheRunCheckedIt)
{
    const SavedRun run;
    const StudentResults results = recheckResults("анна.csv", read(run.csv));
    EXPECT_EQ(results.student, "Иванова Анна");
    EXPECT_EQ(results.variant, 17);
    EXPECT_TRUE(results.problem.empty()) << results.problem;
    const auto& records = run.session.records();
    ASSERT_EQ(results.tasks.size(), records.size());
    // Rows are kinds, which are numbered from 1, hence the - 1 further down; columns are outcomes.
    std::array<std::array<int, TaskOutcomeCount>, KindCount> seen{};
    for (std::size_t i = 0; i < records.size(); ++i) {
        const RecheckedTask& task = results.tasks[i];
        SCOPED_TRACE("task " + std::to_string(i + 1) + ", " + kindTitle(task.task.kind));
        EXPECT_TRUE(sameQuestion(task.task, records[i].task));
        EXPECT_EQ(task.skipped, !records[i].answer.has_value());
        EXPECT_EQ(task.verdict.points, records[i].verdict.points);
        EXPECT_TRUE(task.editedInFile.empty()) << task.editedInFile.front();
        ++seen[std::size_t(int(task.task.kind) - 1)][std::size_t(task.outcome())];
    }
    EXPECT_EQ(results.points(), run.session.points());
    EXPECT_EQ(results.maxPoints(), run.session.maxPoints());
    EXPECT_FALSE(results.editedInFile());
    // The run met every kind answered right, wrong and skipped, and half right where a kind has halves.
    for (int kind = 0; kind < KindCount; ++kind) {
        SCOPED_TRACE(kindTitle(ExerciseKind(kind + 1)));
        EXPECT_GT(seen[std::size_t(kind)][0] + seen[std::size_t(kind)][1] + seen[std::size_t(kind)][2], 0);
    }
    // Counted over all the kinds together: they show that the run did have halves, wrong answers
    // and skips, so the agreement above was not tested on right answers alone.
    int halves = 0, skipped = 0, wrong = 0;
    for (const auto& kind : seen) {
        halves += kind[std::size_t(TaskOutcome::Half)];
        wrong += kind[std::size_t(TaskOutcome::Wrong)];
        skipped += kind[std::size_t(TaskOutcome::Skipped)];
    }
    EXPECT_GE(halves, 2);
    EXPECT_GT(wrong, 2);
    EXPECT_GT(skipped, 2);
}

// An answer rewritten in words, with no number in it, is an edit that earns nothing, for every
// kind of question on what a distance gives: the class is still counted.
TEST(ClassResults, AnAnswerRewrittenInWordsIsAnEditThatEarnsNothing)
{
    // Holds the forms of question already tried: insert gives false for a repeat and the variant
    // is passed over, so each form is checked once however many variants ask it.
    std::set<PowerQuestion> asked;
    for (int variant = FirstVariant; variant < FirstVariant + 30; ++variant) {
        // Levels and kinds share their numbers, so a session begun at this level opens with a task
        // of this kind.
        ExerciseSession session(variant, int(ExerciseKind::DistancePower));
        const Exercise task = session.current();
        if (!asked.insert(task.power).second)
            continue;
        SCOPED_TRACE("variant " + std::to_string(variant));
        // Answered wrong, so that the run goes on as the re-check of no answer plays it.
        const ExerciseAnswer wrong = answered(task, TaskOutcome::Wrong);
        session.answer(wrong, 10);
        while (!session.finished())
            session.answer(rightAnswer(session.current()), 10);
        // csvField gives the answer as it stands in the file, quotes included, so the swap is made
        // on a whole field and the row keeps its columns.
        const std::string csv = edited(resultsCsv("Иванова Анна", session), csvField(answerText(task, wrong)), "\"не знаю\"");
        const StudentResults results = recheckResults("анна.csv", read(csv));
        ASSERT_TRUE(results.problem.empty()) << results.problem;
        ASSERT_FALSE(results.tasks.empty());
        // No answer is read at all, which is different from a wrong one; the points are 0 and the
        // column «ответ» is marked.
        EXPECT_FALSE(results.tasks.front().answer.has_value());
        EXPECT_EQ(results.tasks.front().verdict.points, 0);
        EXPECT_NE(std::find(results.tasks.front().editedInFile.begin(), results.tasks.front().editedInFile.end(), "ответ"),
                  results.tasks.front().editedInFile.end());
    }
    // Guards the test itself: if the variants came to ask fewer forms of the question, it would
    // otherwise pass on less.
    EXPECT_GE(asked.size(), 2u) << "the variants tried ask of a distance in one way only";
}

TEST(ClassResults, WhatAStudentEditsInTheFileIsMarkedAndTheReCheckCounts)
{
    const SavedRun run;
    const ResultsFileContent content = read(run.csv);
    std::size_t wrongRow = 0; // the first answer that earned nothing
    // No bound is checked, since SavedRun answers its third task wrong and the search must stop
    // there at the latest.
    while (run.session.records()[wrongRow].verdict.points != 0 || !run.session.records()[wrongRow].answer)
        ++wrongRow;
    // Each case edits one row and names the column that must be marked; points and the maximum
    // share «баллы». The answer is made unreadable in a row that earned nothing: in a right one it
    // would take points away, and the comparison with the run's points below would fail. The edits
    // are lambdas without captures, which turn into plain function pointers.
    const struct {
        const char* what;
        std::size_t row;
        void (*edit)(ResultsRow&);
        const char* mark;
    } cases[] = {
        {"points raised", wrongRow, [](ResultsRow& row) { row.points = PointsPerTask; }, "баллы"},
        {"out of changed", 0, [](ResultsRow& row) { row.outOf = 3; }, "баллы"},
        {"right answer rewritten", wrongRow, [](ResultsRow& row) { row.rightAnswer = row.answer; }, "правильный ответ"},
        {"task rewritten", 1, [](ResultsRow& row) { row.task = "Задание попроще"; }, "задание"},
        {"answer unreadable", wrongRow, [](ResultsRow& row) { row.answer = "не знаю"; }, "ответ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ResultsFileContent changed = content;
        c.edit(changed.rows[c.row]);
        const StudentResults results = recheckResults("", changed);
        ASSERT_GT(results.tasks.size(), c.row);
        const auto& marks = results.tasks[c.row].editedInFile;
        EXPECT_NE(std::find(marks.begin(), marks.end(), c.mark), marks.end());
        EXPECT_TRUE(results.editedInFile());
        EXPECT_EQ(results.points(), run.session.points()) << "the re-check's points count, not the file's";
        // The mark must stay with its row: a changed task or answer in one must not upset the
        // check of the rows after it.
        for (std::size_t other = 0; other < results.tasks.size(); ++other)
            if (other != c.row) {
                EXPECT_TRUE(results.tasks[other].editedInFile.empty()) << "row " << other << " marked too";
            }
    }
    // Here the rows stay as they were and the total row alone is 5 points higher:
    // totalEditedInFile tells it, while points() goes on counting the tasks.
    ResultsFileContent raised = content;
    raised.totalPoints += 5;
    const StudentResults total = recheckResults("", raised);
    EXPECT_TRUE(total.totalEditedInFile);
    EXPECT_EQ(total.points(), run.session.points());
    EXPECT_EQ(total.totalPointsInFile, run.session.points() + 5) << "the file's own total kept beside the re-check";
    EXPECT_EQ(total.totalOutOfInFile, run.session.maxPoints());
    EXPECT_FALSE(recheckResults("", content).totalEditedInFile);
}

// Names that the file must quote or guard against a spreadsheet's formulas are read back as
// they were typed.
TEST(ClassResults, ANameIsReadBackAsTyped)
{
    for (const std::string name : {"Иванова \"Аня\", 9 «Б»", "Петров, Борис", "=Сидорова", "-Кузнецов", "@Орлова", "+Ли"}) {
        SCOPED_TRACE(name);
        ExerciseSession session(3, FirstLevel);
        // One task is enough: a run can be saved and read back before it is finished.
        session.answer(rightAnswer(session.current()), 4.5);
        const std::string csv = resultsCsv(name, session);
        const auto content = readResultsFile(csv);
        const auto* read = std::get_if<ResultsFileContent>(&content);
        ASSERT_NE(read, nullptr) << csv;
        EXPECT_EQ(read->student, name);
        EXPECT_FALSE(recheckResults("", *read).editedInFile());
    }
}

// The refused files are made from a good one by cutting or swapping a piece, or written by hand.
// After them come two that can be read but whose rows belong to other tasks than the file claims.
TEST(ClassResults, DamagedFilesAreRefusedWithTheirLineAndFault)
{
    const SavedRun run;
    const std::string header = run.csv.substr(0, run.csv.find('\n') + 1);
    std::string noTime = run.csv;
    const std::string timeColumn = ",Время (с)";
    noTime.replace(noTime.find(timeColumn), timeColumn.size(), "");
    std::string cp1251 = run.csv;
    cp1251[10] = char(0xC8); // a lone byte of another encoding
    // The cut line loses its last 20 bytes but keeps a break. The cut file ends after the last
    // task: the search goes to the total, back to the break before it, and one past it. The cut
    // inside a letter keeps the first of the two bytes of «И», so the file ends in half a letter.
    // Where `line` is 0 the line is not compared.
    const struct {
        const char* what;
        std::string bytes;
        int line;
        const char* says;
    } cases[] = {
        {"a missing column", noTime, 1, "нет столбца «Время (с)»"},
        {"a variant that does not exist", edited(run.csv, ",17,", ",100000,"), 2, "Такого варианта нет"},
        {"a cut line", run.csv.substr(0, run.csv.find('\n', run.csv.find('\n') + 1) - 20) + "\n", 2, "оборвана"},
        {"a cut file", run.csv.substr(0, run.csv.rfind('\n', run.csv.rfind("\"Итого\"")) + 1), 0, "нет строки «Итого»"},
        {"an open quote", header + "\"Иванова Анна\",17,1,1,\"Задание без конца\n", 2, "кавычка не закрыта"},
        {"another encoding", cp1251, 0, "не в кодировке UTF-8"},
        {"a file cut inside a letter", run.csv.substr(0, run.csv.find("Иванова") + 1), 0, "на середине буквы"},
        {"another program's file", "Фамилия,Оценка\nИванов,5\n", 1, "не файл результатов"},
        {"no tasks", header + "\"Иванова Анна\",17,,,\"Итого\",,,0.0,0,0,2\n", 0, "ни одного задания"},
        {"a time that is not a number", edited(run.csv, ",10.2,", ",десять,"), 2, "должны быть числами"},
        // A line break inside quotes keeps the count of lines: the second task is on line 4.
        {"a level that does not exist after a task of two lines",
         edited(edited(run.csv, "Сколько", "Сколько\n"), ",17,2,1,", ",17,2,9,"), 4, "нет такого уровня"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // This name hides the read() helper, which would count the refusal expected here as a
        // failure; the helper is used again after the loop.
        const auto read = readResultsFile(c.bytes);
        const auto* fault = std::get_if<ResultsFileFault>(&read);
        ASSERT_NE(fault, nullptr) << "read as a results file";
        EXPECT_NE(fault->fault.find(c.says), std::string::npos) << "line " << fault->line << ": " << fault->fault;
        if (c.line > 0) {
            EXPECT_EQ(fault->line, c.line) << fault->fault;
        }
    }
    // A file with the wording of the version before decoding answers came in two parts, written
    // before files named their version, is checked against that version's tasks: the newest
    // tasks in it are not taken for its own.
    std::string earlierCsv = run.csv;
    // The version is the last field of a row, so the comma, the number and the break together find
    // it at the row's end. Taking it out leaves the row one column shorter, in step with the
    // heading removed below.
    const std::string versionEnd = "," + std::to_string(TaskVersion) + "\n";
    for (std::size_t at = 0; (at = earlierCsv.find(versionEnd, at)) != std::string::npos;)
        earlierCsv.replace(at, versionEnd.size(), "\n");
    earlierCsv.replace(earlierCsv.find(",Версия заданий"), std::string(",Версия заданий").size(), "");
    // Each replacement runs from after the opening quote to before the closing one. The new
    // wording goes on with «Что» where the search wants «Приёмник», so the same place is not found
    // twice and the loop ends.
    for (std::size_t at = 0; (at = earlierCsv.find("\"Передали одну из цифр, и по дороге исказились от 1 до 3 точек. Приёмник", at)) != std::string::npos;)
        earlierCsv.replace(at + 1, earlierCsv.find('"', at + 1) - at - 1,
                           "Передали одну из цифр, и по дороге исказились от 1 до 3 точек. Что даст декодирование "
                           "принятого слова по ближайшему кодовому слову?");
    const ResultsFileContent earlier = read(earlierCsv);
    // A file with no version column counts as version 1.
    EXPECT_EQ(earlier.taskVersion, 1);
    const StudentResults old = recheckResults("", earlier);
    // Either sign will do, a problem that stops the check or marks on the rows; passing as
    // unedited is what must not happen.
    EXPECT_TRUE(!old.problem.empty() || old.editedInFile()) << "the newest tasks taken for version 1's";
    // Another variant's number in every row: the tasks are not the file's.
    std::string otherVariant = run.csv;
    // `at` is not moved on: the new text has 18 in this place and cannot match again.
    for (std::size_t at = 0; (at = otherVariant.find(",17,", at)) != std::string::npos;)
        otherVariant.replace(at, 4, ",18,");
    const StudentResults other = recheckResults("", read(otherVariant));
    EXPECT_TRUE(!other.problem.empty() || other.editedInFile()) << "rows of variant 17 taken for variant 18";
}

// The three files hold the same run, the third under another name, so the counts of tasks must be
// three times those of the run.
TEST(ClassResults, TheClassIsCountedByKindWithItsFlags)
{
    const SavedRun run;
    const ResultsFileContent anna = read(run.csv);
    ResultsFileContent boris = anna;
    boris.student = "Петров Борис";
    const ClassOverview overview = classOverview(
        {recheckResults("анна.csv", anna), recheckResults("анна-2.csv", anna), recheckResults("борис.csv", boris)},
        {{"список.csv", {1, "это не файл результатов заданий"}}});
    ASSERT_EQ(overview.students.size(), 3u);
    // The flag tells of more than one file by the same student, so it stands on both files of the
    // pair and not on the third.
    EXPECT_TRUE(overview.students[0].sameStudentAgain);
    EXPECT_TRUE(overview.students[1].sameStudentAgain);
    EXPECT_FALSE(overview.students[2].sameStudentAgain);
    // Two different students have variant 17, so it is shared for all three files.
    for (const StudentResults& student : overview.students)
        EXPECT_TRUE(student.variantShared) << student.file;
    // Each task falls under one kind and one outcome, so the table's sum is the number of tasks in
    // the files.
    int counted = 0;
    for (const auto& kind : overview.byKind)
        for (int count : kind)
            counted += count;
    EXPECT_EQ(counted, 3 * int(run.session.records().size()));
    const auto decoding = overview.byKind[std::size_t(int(ExerciseKind::Decoding) - 1)];
    int expectedRight = 0;
    // Adds 1 for a decoding that was answered and right; a skipped task has no answer and adds
    // nothing.
    for (const ExerciseRecord& record : run.session.records())
        expectedRight += record.task.kind == ExerciseKind::Decoding && record.answer && record.verdict.right();
    EXPECT_EQ(decoding[std::size_t(TaskOutcome::Right)], 3 * expectedRight);
    ASSERT_FALSE(overview.hardest.empty());
    // The run has a task answered wrong, and the same one stands in all three files: nobody right
    // out of 3 attempts, a share that nothing can undercut.
    EXPECT_EQ(overview.hardest.front().right, 0);
    EXPECT_EQ(overview.hardest.front().attempts, 3);

    EXPECT_EQ(overview.studentCount, 2) << "Анна's two files are one student";
    const std::string summary = classSummary(overview);
    // Compared from the start as far as the dash; which kind comes after it depends on the run.
    // Both nouns are joined to their numbers by no-break spaces.
    EXPECT_EQ(summary.rfind("2\u00A0ученика, 3\u00A0файла, средний результат " +
                                std::to_string(percentOf(run.session.points(), run.session.maxPoints())) + " %, труднее всего — ",
                            0),
              0u)
        << summary;
    EXPECT_NE(summary.find("Не прочитано: 1\u00A0файл."), std::string::npos) << summary;

    const std::string table = classTableCsv(overview);
    // The table opens with a byte-order mark. The grade's heading is quoted because it holds
    // commas itself; without the quotes it would fall into several columns.
    EXPECT_EQ(table.rfind("\xEF\xBB\xBFУченик,Вариант,Заданий,Баллы,Из,Процент,\"Оценка (5 — от 85 %, 4 — от 65 %, 3 — от 45 %, "
                          "иначе 2)\",Время (с),Изменено в файле,Замечания,Файл\n",
                          0),
              0u)
        << table;
    // The file not read is a row of its own, with its reason.
    EXPECT_TRUE(table.ends_with(",,,,,,,,,\"не прочитан: строка 1: это не файл результатов заданий\",\"список.csv\"\n")) << table;
    EXPECT_NE(table.find("\"Петров Борис\",17," + std::to_string(run.session.records().size()) + "," +
                         std::to_string(run.session.points()) + ","),
              std::string::npos)
        << table;
    // After the kind's name come its four counts, in the order of the outcomes' own numbers.
    const std::string kinds = byKindCsv(overview);
    EXPECT_NE(kinds.find("\"Декодирование\"," + std::to_string(decoding[0]) + "," + std::to_string(decoding[1]) + "," +
                         std::to_string(decoding[2]) + "," + std::to_string(decoding[3]) + "\n"),
              std::string::npos)
        << kinds;
}

// Whatever a student can answer is read back from its text as that answer: every kind, with
// numbers of one digit and more, zeros among them, and every decoding choice.
TEST(ClassResults, EveryAnswerReadsBackFromItsText)
{
    // Dots are numbered from 1 here and from 0 in a Glyph.
    const auto dots = [](std::initializer_list<int> numbers) {
        Glyph glyph{};
        for (int n : numbers)
            glyph[std::size_t(n - 1)] = 1;
        return glyph;
    };
    // Zero, one digit, two and more: each length has to survive the way into a text and back.
    const int numbers[] = {0, 1, 9, 10, 20, 35, 100, 123456};
    // An empty set, single dots, the first and last of 35, and numbers of mixed length.
    const Glyph dotSets[] = {dots({}), dots({1}), dots({10}), dots({1, 10, 20, 30, 35}), dots({2, 19, 33})};
    const std::vector<DigitPair> pairLists[] = {{}, {{0, 1}}, {{0, 9}, {1, 0}, {8, 9}}};
    std::vector<ExerciseAnswer> tried;
    std::set<PowerQuestion> powers;
    for (int variant : {1, 2, 3, 17, 42, 99999})
        for (int level = FirstLevel; level <= LastLevel; ++level) {
            const Exercise task = makeExercise(variant, level, 0);
            std::vector<ExerciseAnswer> answers{rightAnswer(task)};
            // One answer is filled again and again; fields the kind does not use keep their
            // initial values.
            ExerciseAnswer answer;
            switch (task.kind) {
            case ExerciseKind::PairDistance:
                for (int n : numbers) {
                    answer.number = n;
                    answers.push_back(answer);
                }
                break;
            case ExerciseKind::DifferingDots:
            case ExerciseKind::Design:
                for (const Glyph& set : dotSets) {
                    answer.dots = set;
                    answers.push_back(answer);
                }
                break;
            case ExerciseKind::SmallCode:
                // 8 numbers by 3 lists of pairs: 24 answers besides the right one.
                for (int n : numbers)
                    for (const auto& pairs : pairLists) {
                        answer.number = n;
                        answer.pairs = pairs;
                        answers.push_back(answer);
                    }
                break;
            case ExerciseKind::DistancePower:
                powers.insert(task.power);
                // All three fields are set, since the question of this task decides which of them
                // its text shows.
                for (int n : numbers) {
                    answer.number = answer.detects = n;
                    answer.corrects = n / 2;
                    answers.push_back(answer);
                }
                break;
            case ExerciseKind::Decoding:
                // From -1, below the digits, up to the value for a tie, each with the three values
                // of `notices`.
                for (int digit = -1; digit <= DecodesToTie; ++digit)
                    for (int notices = -1; notices <= 1; ++notices) {
                        answer.decodesTo = digit;
                        answer.notices = notices;
                        answers.push_back(answer);
                    }
                break;
            }
            for (const ExerciseAnswer& given : answers) {
                // The way there and back: answer to text, text to answer, and text again. The
                // texts and points are compared rather than the answers, because a field the
                // question does not ask for has no place in the text and may come back different.
                const std::string text = answerText(task, given);
                SCOPED_TRACE("variant " + std::to_string(variant) + ", level " + std::to_string(level) + ": «" + text + "»");
                const std::optional<ExerciseAnswer> back = answerFromText(task, text);
                ASSERT_TRUE(back.has_value()) << "the answer cannot be read back";
                EXPECT_EQ(answerText(task, *back), text);
                EXPECT_EQ(checkAnswer(task, *back).points, checkAnswer(task, given).points);
            }
        }
    // Fewer than three would mean that one form of the question was never tried above.
    EXPECT_EQ(powers.size(), 3u) << "the variants above meet every question of what a distance gives";
}

// A student's tasks by hand: each a task of `variant` (level, serial) with its points, taking
// `seconds` each.
StudentResults student(const std::string& name, int variant, std::vector<std::tuple<int, int, int>> tasks,
                       double seconds = 10, int version = TaskVersion)
{
    // No file and no check stand behind it: the points are set straight on the verdict, 0 for
    // wrong, 1 for half and 2 for right, and the answers are left unset.
    StudentResults results;
    results.student = name;
    results.file = name + ".csv";
    results.variant = variant;
    for (const auto& [level, serial, points] : tasks) {
        RecheckedTask task;
        // The version is passed on, since the same variant, level and serial can ask something
        // else in another version.
        task.task = makeExercise(variant, level, serial, version);
        task.verdict.points = points;
        task.seconds = seconds;
        results.tasks.push_back(task);
    }
    return results;
}

TEST(ClassResults, TheHardestTasksAreThoseLeastOftenRightAndTheFlagsAreEachStudentsOwn)
{
    // Level 1 of variant 17: right for Анна and wrong for Борис; level 5: wrong for both, and
    // wrong for Вера too in her own variant; level 3 right for everyone.
    const ClassOverview overview =
        classOverview({student("Петров Борис", 17, {{1, 0, 0}, {5, 0, 0}, {3, 0, 2}}, 12.5),
                       student("Иванова Анна", 17, {{1, 0, 2}, {5, 0, 1}, {3, 0, 2}}),
                       student("Сидорова Вера", 18, {{5, 0, 0}, {3, 0, 2}})},
                      {});
    ASSERT_EQ(overview.students.size(), 3u);
    EXPECT_EQ(overview.students[0].student, "Иванова Анна") << "the class is listed by name";
    EXPECT_TRUE(overview.students[0].variantShared);
    EXPECT_TRUE(overview.students[1].variantShared);
    EXPECT_FALSE(overview.students[2].variantShared) << "Вера's variant is hers alone";
    for (const StudentResults& each : overview.students)
        EXPECT_FALSE(each.sameStudentAgain) << each.student;

    // Of equal shares right, the task more students met comes first; a task all got right is
    // not hard.
    const struct {
        std::string text;
        // `right` counts full points: in the first task one student has a half, which is still not
        // right, hence 0 of 2.
        int attempts, right;
    } hardest[] = {
        {taskText(makeExercise(17, 5, 0)), 2, 0},
        {taskText(makeExercise(18, 5, 0)), 1, 0},
        {taskText(makeExercise(17, 1, 0)), 2, 1},
    };
    ASSERT_EQ(overview.hardest.size(), std::size(hardest));
    for (std::size_t i = 0; i < std::size(hardest); ++i) {
        SCOPED_TRACE("hardest task " + std::to_string(i + 1));
        // Only the start is compared: a decoding task goes on with the digit sent and the dots
        // flipped.
        EXPECT_TRUE(overview.hardest[i].text.starts_with(hardest[i].text)) << overview.hardest[i].text;
        EXPECT_EQ(overview.hardest[i].attempts, hardest[i].attempts);
        EXPECT_EQ(overview.hardest[i].right, hardest[i].right);
    }

    // Борис: 3 tasks, 2 of 6 points, 33 % and so a 2, 37,5 s.
    EXPECT_NE(classTableCsv(overview).find("\"Петров Борис\",17,3,2,6,33,2,37.5,нет,"), std::string::npos)
        << classTableCsv(overview);
    const std::string kinds = byKindCsv(overview);
    // The header and a row for each kind, also for those no one in this class met.
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), '\n'), KindCount + 1) << kinds;
}

TEST(ClassResults, TheSummaryNamesTheKindsLeastOftenRightAndSaysATieIsOne)
{
    // The share is of full answers. In the three-way tie pair distance, code distance and decoding
    // each have 1 right of 2, the half on level 3 counting as not right, and the design task,
    // right 1 of 1, is left out. In the fourth case 1 of 2 is less than 2 of 3, so one kind is
    // named alone. With everything right no kind is named and the summary ends at the percentage.
    const struct {
        const char* what;
        std::vector<std::tuple<int, int, int>> tasks;
        const char* ends;
    } cases[] = {
        {"two kinds never right", {{1, 0, 0}, {2, 0, 0}, {3, 0, 2}},
         ", труднее всего — расстояние пары и различающиеся точки (поровну)."},
        {"three kinds half right each", {{1, 0, 2}, {1, 1, 0}, {3, 0, 2}, {3, 1, 1}, {5, 0, 0}, {5, 1, 2}, {6, 0, 2}},
         ", труднее всего — расстояние пары, расстояние кода и декодирование (поровну)."},
        {"one kind half right", {{1, 0, 2}, {5, 0, 1}}, ", труднее всего — декодирование."},
        {"one kind a little less often right", {{1, 0, 2}, {1, 1, 0}, {3, 0, 2}, {3, 1, 2}, {3, 2, 0}}, ", труднее всего — расстояние пары."},
        {"everything right", {{1, 0, 2}, {5, 0, 2}}, " %."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string summary = classSummary(classOverview({student("Иванова Анна", 17, c.tasks)}, {}));
        EXPECT_TRUE(summary.ends_with(c.ends)) << summary;
    }
    // Nothing out of nothing is 0, not a division by zero; 1 of 6 is 16.67 and rounds up.
    EXPECT_EQ(percentOf(0, 0), 0) << "a student with no tasks counted";
    EXPECT_EQ(percentOf(1, 6), 17);
}

// A file opened and saved again on Windows ends its lines in CR LF: it reads as the same file,
// every task and the total as they were; and a row after the total is refused, not counted.
TEST(ClassResults, WindowsLineEndsReadAsTheSameFileAndRowsAfterTheTotalAreRefused)
{
    const SavedRun run;
    std::string windows;
    for (const char c : run.csv) {
        if (c == '\n')
            windows += '\r';
        windows += c;
    }
    const auto readBack = readResultsFile(windows);
    const auto* content = std::get_if<ResultsFileContent>(&readBack);
    ASSERT_NE(content, nullptr) << "refused: " << std::get<ResultsFileFault>(readBack).fault;
    // The unchanged file, read the same way, is the measure; the two differ in their line ends
    // alone.
    const ResultsFileContent plain = read(run.csv);
    EXPECT_EQ(content->student, plain.student);
    EXPECT_EQ(content->variant, plain.variant);
    ASSERT_EQ(content->rows.size(), plain.rows.size());
    for (std::size_t i = 0; i < plain.rows.size(); ++i) {
        SCOPED_TRACE("task " + std::to_string(i + 1));
        EXPECT_EQ(content->rows[i].task, plain.rows[i].task);
        EXPECT_EQ(content->rows[i].answer, plain.rows[i].answer);
        EXPECT_EQ(content->rows[i].rightAnswer, plain.rows[i].rightAnswer);
        EXPECT_EQ(content->rows[i].points, plain.rows[i].points);
        EXPECT_EQ(content->rows[i].outOf, plain.rows[i].outOf);
    }
    EXPECT_EQ(content->totalPoints, plain.totalPoints);
    EXPECT_EQ(content->totalOutOf, plain.totalOutOf);
    EXPECT_EQ(recheckResults("", *content).points(), run.session.points()) << "the re-check counts otherwise";

    const std::size_t secondLine = run.csv.find('\n') + 1;
    // A whole row with its break, so what is added after the total is a well-formed task and its
    // place is the only fault.
    const std::string firstTask = run.csv.substr(secondLine, run.csv.find('\n', secondLine) + 1 - secondLine);
    // The second file ends its lines in CR LF except for the added row, so both kinds of break
    // must lead to the refusal.
    for (const std::string& bytes : {run.csv + firstTask, windows + firstTask}) {
        const auto afterTotal = readResultsFile(bytes);
        const auto* fault = std::get_if<ResultsFileFault>(&afterTotal);
        ASSERT_NE(fault, nullptr) << "a task after the total was taken in";
        EXPECT_NE(fault->fault.find("после строки «Итого»"), std::string::npos) << fault->fault;
    }
}

// A file of `tasks` tasks with `points` points among them.
StudentResults scored(int points, int tasks)
{
    StudentResults results;
    results.student = "Иванова Анна";
    for (int i = 0; i < tasks; ++i) {
        RecheckedTask task;
        task.task = makeExercise(1, FirstLevel, 0);
        // Fills the tasks one after another: 169 points over 100 tasks give 2 to the first 84, 1
        // to the next and 0 to the other 15. Points beyond what the tasks can hold would be
        // dropped.
        task.verdict.points = std::min(PointsPerTask, std::max(0, points - i * PointsPerTask));
        results.tasks.push_back(task);
    }
    return results;
}

// The grade follows the percent the table shows (rounded), at or above each threshold.
TEST(ClassResults, TheGradeGoesByThePercentShownOnTheTeachersScale)
{
    const GradeScale school;
    const GradeScale strict{90, 75, 50};
    // With 100 tasks the maximum is 200, so each point is half a per cent and an odd number falls
    // on a half, which rounds up: on the default scale of 85, 65 and 45, 129 is 64.5, shown as 65,
    // a 4, while 128 is 64, a 3. On the strict scale 149 is 74.5, shown as 75, a 4, and 148 a 3.
    const struct {
        int points, tasks;
        GradeScale scale;
        int grade;
    } cases[] = {
        {200, 100, school, 5}, {170, 100, school, 5}, {169, 100, school, 5} /* 84,5 % shows as 85 % */,
        {168, 100, school, 4}, {130, 100, school, 4}, {129, 100, school, 4}, {128, 100, school, 3},
        {90, 100, school, 3},  {89, 100, school, 3},  {88, 100, school, 2},  {0, 100, school, 2},
        {170, 100, strict, 4}, {180, 100, strict, 5}, {149, 100, strict, 4}, {148, 100, strict, 3},
        {99, 100, strict, 3},  {98, 100, strict, 2},
        {0, 0, school, 0} /* nothing counted, no grade */,
    };
    for (const auto& c : cases) {
        const StudentResults student = scored(c.points, c.tasks);
        SCOPED_TRACE(std::to_string(c.points) + " of " + std::to_string(student.maxPoints()) + " on " +
                     gradeScaleText(c.scale));
        EXPECT_EQ(gradeOf(student, c.scale), c.grade);
    }
    EXPECT_EQ(gradeScaleText(strict), "5 — от 90 %, 4 — от 75 %, 3 — от 50 %, иначе 2");
    // The saved table carries the scale it was graded on.
    StudentResults anna = scored(150, 100);
    anna.file = "анна.csv";
    const std::string table = classTableCsv(classOverview({anna}, {}, strict));
    EXPECT_NE(table.find("\"Оценка (5 — от 90 %, 4 — от 75 %, 3 — от 50 %, иначе 2)\""), std::string::npos) << table;
    // The variant was not set and reads 0; then come 100 tasks, 150 of 200 points and 75 per cent,
    // which just reaches a 4 on this scale.
    EXPECT_NE(table.find("\"Иванова Анна\",0,100,150,200,75,4,"), std::string::npos) << table;
}

// Two variants whose task `level`, 0 asks the same question, and a third whose task does not.
std::tuple<int, int, int> variantsSharingATask(int level)
{
    // Tries the pairs in order and stops at the first that asks the same, after 124,251 pairs at
    // most. c is the first variant to ask something else, so it can be neither a nor b, though it
    // may be smaller than both. That inner loop has no limit and relies on such a variant being
    // there.
    for (int a = 1; a < 500; ++a)
        for (int b = a + 1; b < 500; ++b)
            if (sameQuestion(makeExercise(a, level, 0), makeExercise(b, level, 0)))
                for (int c = 1;; ++c)
                    if (!sameQuestion(makeExercise(a, level, 0), makeExercise(c, level, 0)))
                        return {a, b, c};
    // Numbers are still returned so that the caller can run on; the failure is already noted.
    ADD_FAILURE() << "no two variants of the first 500 share a task of level " << level;
    return {1, 2, 3};
}

// A hard decoding task says which digit was sent and which dots the channel flipped, in the
// number's own grammar: «искажена 3.2» for one dot, «искажены 1.1 и 3.2» for more.
TEST(ClassResults, AHardDecodingTaskNamesTheFlippedDotsInTheirNumbersGrammar)
{
    bool one = false, several = false;
    for (int variant = FirstVariant; variant <= FirstVariant + 40 && !(one && several); ++variant)
        for (int serial = 0; serial < 3; ++serial) {
            const Exercise task = makeExercise(variant, int(ExerciseKind::Decoding), serial);
            Glyph flipped{};
            int count = 0;
            for (int dot = 0; dot < GlyphDots; ++dot) {
                // A dot is flipped where the word received differs from the sent digit as this
                // task's own font draws it.
                flipped[std::size_t(dot)] = task.received[std::size_t(dot)] != task.font[std::size_t(task.sentDigit)][std::size_t(dot)];
                count += flipped[std::size_t(dot)];
            }
            // One student with one task and no points makes it the only hard task, so it is known
            // whose text is read.
            const ClassOverview overview =
                classOverview({student("Иванова Анна", variant, {{int(ExerciseKind::Decoding), serial, 0}})}, {});
            ASSERT_EQ(overview.hardest.size(), 1u);
            const std::string said = " Передали цифру " + std::to_string(task.sentDigit) + "; " +
                                     (count == 1 ? "искажена " : "искажены ") + dotsText(flipped) + ".";
            EXPECT_TRUE(overview.hardest.front().text.ends_with(said))
                << "variant " << variant << ", " << count << " dots: " << overview.hardest.front().text;
            (count == 1 ? one : several) = true;
        }
    EXPECT_TRUE(one && several) << "the variants tried flip one dot and several";
}

// Files of different variants can hold the same question; it is counted by what is asked, not by
// the variant's number.
TEST(ClassResults, TheHardestTasksAreMergedAcrossTheVariantsThatAskThem)
{
    for (const int level : {1, 5}) {
        SCOPED_TRACE("level " + std::to_string(level));
        const auto [a, b, c] = variantsSharingATask(level);
        // The shared task: wrong in variant b, right in a (twice), so 2 of 3 right in all.
        // Variant c's own task: wrong once.
        const ClassOverview overview = classOverview({student("Иванова Анна", a, {{level, 0, 2}}),
                                                      student("Петров Борис", b, {{level, 0, 0}}),
                                                      student("Орлова Ия", a, {{level, 0, 2}}),
                                                      student("Сидорова Вера", c, {{level, 0, 0}})},
                                                     {});
        ASSERT_EQ(overview.hardest.size(), 2u) << "the shared task counted apart in each variant";
        // Least often right comes first: 0 of 1 for the third variant's task, then 2 of 3 for the
        // shared one, whose list names variant a once though two students had it.
        EXPECT_EQ(overview.hardest[0].variants, std::vector<int>{c});
        EXPECT_EQ(overview.hardest[0].attempts, 1);
        EXPECT_EQ(overview.hardest[1].variants, (std::vector<int>{a, b}));
        EXPECT_EQ(overview.hardest[1].attempts, 3);
        EXPECT_EQ(overview.hardest[1].right, 2);
        EXPECT_NE(overview.hardest[0].text, overview.hardest[1].text) << "two questions read alike";
    }
    EXPECT_EQ(variantsText({3}), "вариант 3");
    EXPECT_EQ(variantsText({3, 7, 12}), "варианты 3, 7 и 12");
}

// A question two versions of the tasks both ask is one hard task over the files of both; a
// decoding of version 1, asked in one part, is another question than a later one about the
// same word.
TEST(ClassResults, TheHardestTasksAreMergedAcrossVersionsThatAskTheSameQuestion)
{
    // Variant 5's small code is the same in versions 1 and 3, its decoding the same in versions
    // 2 and 3; version 1's variant 2 decodes the word version 3's variant 4 does.
    ASSERT_TRUE(sameQuestion(makeExercise(5, 3, 0, 1), makeExercise(5, 3, 0, 3)));
    // These conditions are tested first: the cases below mean something only as long as the tasks
    // of these versions come out so.
    ASSERT_TRUE(sameQuestion(makeExercise(5, 5, 0, 2), makeExercise(5, 5, 0, 3)));
    const Exercise onePart = makeExercise(2, 5, 0, 1), twoParts = makeExercise(4, 5, 0, 3);
    // The digit sent and the word received agree, so it is the way of asking that has to keep the
    // two apart.
    ASSERT_TRUE(onePart.sentDigit == twoParts.sentDigit && onePart.received == twoParts.received);
    const struct {
        const char* what;
        int level;
        std::pair<int, int> first, second; // version and variant of each student's file
        std::size_t hardTasks;
    } cases[] = {
        {"a small code of versions 1 and 3", 3, {1, 5}, {3, 5}, 1},
        {"a decoding of versions 2 and 3", 5, {2, 5}, {3, 5}, 1},
        {"a decoding in one part and one in two", 5, {1, 2}, {3, 4}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // In each pair the version comes first, while student() takes the variant before the
        // version, so the two are swapped here.
        const ClassOverview overview =
            classOverview({student("Иванова Анна", c.first.second, {{c.level, 0, 0}}, 10, c.first.first),
                           student("Петров Борис", c.second.second, {{c.level, 0, 0}}, 10, c.second.first)},
                          {});
        ASSERT_EQ(overview.hardest.size(), c.hardTasks);
        if (c.hardTasks == 1) {
            EXPECT_EQ(overview.hardest[0].attempts, 2) << "one question counted apart in each version";
        } else {
            EXPECT_NE(overview.hardest[0].text, overview.hardest[1].text) << "two questions read alike";
        }
    }
}

// «Семёнов Сергей» and «семенов сергей» are one student, as the register takes them: flagged
// for the two files, counted once, and not taken for two students sharing a variant.
TEST(ClassResults, AStudentIsOneStudentWhateverTheCaseOrYoOfTheName)
{
    // The second pair differs in variant, 5 and 6, and is still one student, so the name alone
    // decides; variant 4 is met twice, but by one student.
    const ClassOverview overview = classOverview({student("Семёнов Сергей", 4, {{1, 0, 2}}),
                                                  student("семенов сергей", 4, {{1, 0, 2}}),
                                                  student("Уваров Ульян", 5, {{1, 0, 2}}),
                                                  student("УВАРОВ УЛЬЯН", 6, {{1, 0, 2}}),
                                                  student("Фомина Ада", 7, {{1, 0, 2}})},
                                                 {});
    for (const StudentResults& each : overview.students) {
        SCOPED_TRACE(each.student);
        EXPECT_EQ(each.sameStudentAgain, each.student != "Фомина Ада");
        EXPECT_FALSE(each.variantShared) << "one student's two files taken for two students";
    }
    EXPECT_EQ(overview.studentCount, 3);
    EXPECT_TRUE(classSummary(overview).starts_with("3\u00A0ученика, 5\u00A0файлов, средний результат 100 %"))
        << classSummary(overview);
}

// A results file as the program's previous release wrote it: no version column, dots named by
// their numbers 1–35, plain spaces in formulas, tasks worded as they were then. Its answers
// read back and earn their points, nothing in it is taken for an edit, and an edit is still seen.
TEST(ClassResults, AFileOfThePreviousReleaseIsCheckedToItsOwnPoints)
{
    // The mark at the start is a literal of its own, as a raw string would keep \xEF as written
    // characters. The seven tasks give 2 + 1 + 2 + 1 + 2 + 2 + 2 = 12 of 14: row 2 leaves out dot
    // 1 and row 4 the pair 7–8, each a half.
    const std::string written = "\xEF\xBB\xBF" R"(Ученик,Вариант,№,Уровень,Задание,Ответ ученика,Правильный ответ,Время (с),Баллы,Из
"Старова Ольга",4,1,2,"Отметьте на сетке «Ответ» все точки, в которых различаются цифры 2 и 9.","точки 11, 17, 18, 20, 23, 25, 26, 27, 30, 31 и 35","точки 11, 17, 18, 20, 23, 25, 26, 27, 30, 31 и 35",10.5,2,2
"Старова Ольга",4,2,2,"Отметьте на сетке «Ответ» все точки, в которых различаются цифры 3 и 4.","точки 2, 3, 4, 5, 11, 17, 20, 26, 32, 33, 34 и 35","точки 1, 2, 3, 4, 5, 11, 17, 20, 26, 32, 33, 34 и 35",11.5,1,2
"Старова Ольга",4,3,2,"Отметьте на сетке «Ответ» все точки, в которых различаются цифры 3 и 5.","точки 1, 5, 10, 11, 15, 16, 17, 26 и 31","точки 1, 5, 10, 11, 15, 16, 17, 26 и 31",12.5,2,2
"Старова Ольга",4,4,3,"Код состоит из цифр 2, 7 и 8 (некоторые точки изменены). Найдите кодовое расстояние d и все пары цифр, стоящие на расстоянии d.","d = 11; пара 2–7","d = 11; пары 2–7 и 7–8",13.5,1,2
"Старова Ольга",4,5,3,"Код состоит из цифр 2, 3, 5, 7 и 8 (некоторые точки изменены). Найдите кодовое расстояние d и все пары цифр, стоящие на расстоянии d.","d = 6; пара 3–8","d = 6; пара 3–8",14.5,2,2
"Старова Ольга",4,6,3,"Код состоит из цифр 0, 1, 2, 3, 4 и 9 (некоторые точки изменены). Найдите кодовое расстояние d и все пары цифр, стоящие на расстоянии d.","d = 4; пара 3–9","d = 4; пара 3–9",15.5,2,2
"Старова Ольга",4,7,4,"Каким должно быть наименьшее кодовое расстояние d, чтобы код всегда обнаруживал до 1 ошибки?","d = 2","d = 2",16.5,2,2
"Старова Ольга",4,,,"Итого",,,94.5,12,14
)";
    const struct {
        const char* what;
        std::string file;
        int points;
        // The marks expected on the row that was changed; the other rows must have none in either
        // case.
        std::vector<std::string> editedInRow2;
    } cases[] = {
        {"as written", written, 12, {}},
        {"row 2's points raised", [&] {
             // The lambda is called on the spot and gives a changed copy. The search text takes in
             // the end of the answer and the time, so it is found in row 2 alone; the total row
             // stays at 12.
             std::string file = written;
             const std::string row = "и 35\",11.5,1,2";
             file.replace(file.find(row), row.size(), "и 35\",11.5,2,2");
             return file;
         }(),
         12, {"баллы"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto content = readResultsFile(c.file);
        ASSERT_TRUE(std::holds_alternative<ResultsFileContent>(content)) << std::get<ResultsFileFault>(content).fault;
        const StudentResults results = recheckResults("Старова.csv", std::get<ResultsFileContent>(content));
        ASSERT_TRUE(results.problem.empty()) << results.problem;
        ASSERT_EQ(results.tasks.size(), 7u);
        EXPECT_EQ(results.points(), c.points);
        EXPECT_EQ(results.maxPoints(), 14);
        for (std::size_t t = 0; t < results.tasks.size(); ++t) {
            SCOPED_TRACE("row " + std::to_string(t + 1));
            EXPECT_TRUE(results.tasks[t].answer.has_value()) << "its answer was not read back: " << results.tasks[t].answerText;
            EXPECT_EQ(results.tasks[t].editedInFile, t == 1 ? c.editedInRow2 : std::vector<std::string>{});
        }
    }
}


// A results file as the program wrote it when its tasks were version 1's (saved by that
// program's own engine, for a run with right, half-right, wrong and skipped answers): no
// version column, the decoding asked in one part, dots by their numbers. It is checked with version 1's tasks and rules to the points that program gave, every
// answer read back and nothing taken for an edit; an edit is still seen.
TEST(ClassResults, AFileOfTheFirstTasksVersionIsCheckedToItsOwnPoints)
{
    // The 17 tasks give 24 of 34. Row 4 leaves out dot 11 alone and gets 0 here, while in the file
    // of the test above one missing dot earns a half. Row 7 has the distance but no pairs, row 10
    // one of its two numbers right: a half each. Row 16 was skipped.
    const std::string written = "\xEF\xBB\xBF" R"(Ученик,Вариант,№,Уровень,Задание,Ответ ученика,Правильный ответ,Время (с),Баллы,Из
"Прежнева Вера",5,1,1,"Сколько точек различаются у цифр 1 и 3? Найдите расстояние Хэмминга между их кодовыми словами.","16","16",10.5,2,2
"Прежнева Вера",5,2,1,"Сколько точек различаются у цифр 6 и 7? Найдите расстояние Хэмминга между их кодовыми словами.","17","16",11.5,0,2
"Прежнева Вера",5,3,1,"Сколько точек различаются у цифр 2 и 4? Найдите расстояние Хэмминга между их кодовыми словами.","17","17",12.5,2,2
"Прежнева Вера",5,4,2,"Отметьте на сетке «Ответ» все точки, в которых различаются цифры 3 и 6.","точки 15, 16, 17, 21","точки 11, 15, 16, 17, 21",13.5,0,2
"Прежнева Вера",5,5,2,"Отметьте на сетке «Ответ» все точки, в которых различаются цифры 3 и 4.","точки 1, 2, 3, 4, 5, 11, 17, 20, 26, 32, 33, 34, 35","точки 1, 2, 3, 4, 5, 11, 17, 20, 26, 32, 33, 34, 35",14.5,2,2
"Прежнева Вера",5,6,2,"Отметьте на сетке «Ответ» все точки, в которых различаются цифры 2 и 6.","точки 11, 15, 16, 17, 18, 21, 23, 25, 26, 27, 30, 31, 35","точки 11, 15, 16, 17, 18, 21, 23, 25, 26, 27, 30, 31, 35",15.5,2,2
"Прежнева Вера",5,7,3,"Код состоит из цифр 1, 2, 5, 7. Найдите кодовое расстояние d и все пары цифр, стоящие на расстоянии d.","d = 12; пары нет","d = 12; пары 1–2",16.5,1,2
"Прежнева Вера",5,8,3,"Код состоит из цифр 0, 1, 2, 3, 4. Найдите кодовое расстояние d и все пары цифр, стоящие на расстоянии d.","d = 6; пары 0–3","d = 6; пары 0–3",17.5,2,2
"Прежнева Вера",5,9,3,"Код состоит из цифр 4, 6, 9. Найдите кодовое расстояние d и все пары цифр, стоящие на расстоянии d.","d = 4; пары 6–9","d = 4; пары 6–9",18.5,2,2
"Прежнева Вера",5,10,4,"Кодовое расстояние кода d = 9. Сколько ошибок он всегда обнаруживает? Сколько всегда исправляет?","обнаруживает 8, исправляет 5","обнаруживает 8, исправляет 4",19.5,1,2
"Прежнева Вера",5,11,4,"Кодовое расстояние кода d = 4. Сколько ошибок он всегда обнаруживает? Сколько всегда исправляет?","обнаруживает 3, исправляет 1","обнаруживает 3, исправляет 1",20.5,2,2
"Прежнева Вера",5,12,4,"Кодовое расстояние кода d = 3. Сколько ошибок он всегда обнаруживает? Сколько всегда исправляет?","обнаруживает 2, исправляет 1","обнаруживает 2, исправляет 1",21.5,2,2
"Прежнева Вера",5,13,5,"Передали одну из цифр, и по дороге исказились от 1 до 3 точек. Что даст декодирование принятого слова по ближайшему кодовому слову?","цифра 3","цифра 3",22.5,2,2
"Прежнева Вера",5,14,5,"Передали одну из цифр, и по дороге исказились от 1 до 3 точек. Что даст декодирование принятого слова по ближайшему кодовому слову?","ошибка не видна: это кодовое слово","нельзя исправить: несколько ближайших",23.5,0,2
"Прежнева Вера",5,15,5,"Передали одну из цифр, и по дороге исказились от 1 до 3 точек. Что даст декодирование принятого слова по ближайшему кодовому слову?","ошибка не видна: это кодовое слово","ошибка не видна: это кодовое слово",24.5,2,2
"Прежнева Вера",5,16,6,"Код из цифр 3, 4, 9 имеет расстояние d = 3. Измените как можно меньше точек цифры 9, чтобы расстояние кода стало не меньше 5.","пропущено","наименьшее число изменений — 2, например точки 6, 7",25.5,0,2
"Прежнева Вера",5,17,6,"Код из цифр 0, 1, 3, 9 имеет расстояние d = 3. Измените как можно меньше точек цифры 9, чтобы расстояние кода стало не меньше 4.","изменены точки 1","наименьшее число изменений — 1, например точки 1",26.5,2,2
"Прежнева Вера",5,,,"Итого",,,314.5,24,34
)";
    const struct {
        const char* what;
        std::string file;
        int points;
        std::vector<std::string> editedInRow4;
    } cases[] = {
        {"as written", written, 24, {}},
        {"row 4's points raised to a half", [&] {
             std::string file = written;
             // The time 13.5 singles out row 4; its 0 becomes 1, which is what one missing dot
             // earns in the file of the test above.
             const std::string row = "21\",13.5,0,2";
             file.replace(file.find(row), row.size(), "21\",13.5,1,2");
             return file;
         }(),
         24, {"баллы"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto content = readResultsFile(c.file);
        ASSERT_TRUE(std::holds_alternative<ResultsFileContent>(content)) << std::get<ResultsFileFault>(content).fault;
        // No column names the version, and the reader settles on 1.
        EXPECT_EQ(std::get<ResultsFileContent>(content).taskVersion, 1);
        const StudentResults results = recheckResults("Прежнева.csv", std::get<ResultsFileContent>(content));
        ASSERT_TRUE(results.problem.empty()) << results.problem;
        ASSERT_EQ(results.tasks.size(), 17u);
        EXPECT_EQ(results.points(), c.points);
        EXPECT_EQ(results.maxPoints(), 34);
        for (std::size_t t = 0; t < results.tasks.size(); ++t) {
            SCOPED_TRACE("row " + std::to_string(t + 1));
            // Row 16 says «пропущено» and has no answer to read.
            EXPECT_TRUE(results.tasks[t].skipped || results.tasks[t].answer.has_value())
                << "its answer was not read back: " << results.tasks[t].answerText;
            EXPECT_EQ(results.tasks[t].editedInFile, t == 3 ? c.editedInRow4 : std::vector<std::string>{});
            // Its decoding is worded as that program asked it, wherever the class window shows it.
            const Exercise task = results.tasks[t].task;
            if (task.kind == ExerciseKind::Decoding) {
                // Compared with the file's own text whole, so the question in one part must not
                // come out in the later wording.
                EXPECT_EQ(taskText(task), std::get<ResultsFileContent>(content).rows[t].task);
            }
        }
    }
}


// A file is checked with the tasks of the version it names: a run of version 2 or 3 reads to its
// own points with nothing taken for an edit, and the same rows under the other version's number
// are not taken for that version's tasks.
TEST(ClassResults, EachVersionsFileIsCheckedWithItsOwnTasks)
{
    // The break in the search text ties it to the last column, the version. Stepping on by
    // end.size() lands behind the new number because both versions have one digit.
    const auto renamed = [](std::string csv, int from, int to) {
        const std::string end = "," + std::to_string(from) + "\n";
        for (std::size_t at = 0; (at = csv.find(end, at)) != std::string::npos; at += end.size())
            csv.replace(at, end.size(), "," + std::to_string(to) + "\n");
        return csv;
    };
    // Level 4 of variant 12 asked only the least d to detect in version 2, in twos from version 3.
    for (const auto& [version, other] : {std::pair{2, 3}, std::pair{3, 2}}) {
        SCOPED_TRACE("version " + std::to_string(version));
        ExerciseSession run(12, 4, TaskSetting::Training, version);
        // Tasks 2, 5, 8 and so on get an empty answer and the others the right one, so the points
        // to be found again are not simply the maximum.
        while (!run.finished())
            run.answer(run.records().size() % 3 == 1 ? ExerciseAnswer{} : rightAnswer(run.current()), 2.5);
        const std::string csv = resultsCsv("Иванова Анна", run);
        const ResultsFileContent own = read(csv);
        EXPECT_EQ(own.taskVersion, version);
        const StudentResults checked = recheckResults("", own);
        ASSERT_TRUE(checked.problem.empty()) << checked.problem;
        EXPECT_EQ(checked.points(), run.points());
        EXPECT_FALSE(checked.editedInFile()) << "the file's own version's tasks taken for edited";
        // The rows are the same and only the number at their ends has changed, so the re-check
        // works with the tasks of the wrong version and must notice that they do not fit.
        const StudentResults misnamed = recheckResults("", read(renamed(csv, version, other)));
        EXPECT_TRUE(!misnamed.problem.empty() || misnamed.editedInFile())
            << "version " << version << "'s rows taken for version " << other << "'s tasks";
    }
}

} // namespace
} // namespace tochkomer
