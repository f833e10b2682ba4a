// SPDX-License-Identifier: GPL-3.0-or-later
// The exam setting: variants written "К17", tasks of their own, no similar tasks, and results
// files that say so and are checked again as the exam ran.
#include "support/exercise_answers.h"

#include "engine/tasks/class_results.h"
#include "engine/tasks/class_tables.h"
#include "engine/tasks/exercise_results.h"
#include "engine/tasks/exercise_texts.h"

#include <gtest/gtest.h>

#include <variant>

namespace tochkomer {
namespace {

using testing::wrongAnswer;

TEST(ExamSetting, AVariantWithTheLetterKIsAnExam)
{
    struct Case {
        std::string text;
        int variant;
        TaskSetting setting;
    };
    // The letter may be Cyrillic or Latin, in either case, with blanks around it or before the
    // number. It must stand once, in front, and be followed by a number above zero; variant 0 here
    // stands for a refused text.
    const Case cases[] = {
        {"17", 17, TaskSetting::Training},   {"К17", 17, TaskSetting::Exam},   {"к17", 17, TaskSetting::Exam},
        {"K17", 17, TaskSetting::Exam},      {"k 17", 17, TaskSetting::Exam},  {" К99999 ", 99999, TaskSetting::Exam},
        {"К", 0, TaskSetting::Training},     {"КК17", 0, TaskSetting::Training}, {"К0", 0, TaskSetting::Training},
        {"17К", 0, TaskSetting::Training},   {"Т17", 0, TaskSetting::Training},
    };
    for (const Case& c : cases) {
        const VariantParse parsed = parseVariant(c.text);
        EXPECT_EQ(parsed.variant, c.variant) << "«" << c.text << "»: " << parsed.problem;
        // A problem is reported exactly when no variant was read, so a caller can rely on either
        // of the two.
        EXPECT_EQ(parsed.problem.empty(), c.variant != 0) << "«" << c.text << "»";
        if (c.variant != 0)
            EXPECT_EQ(parsed.setting, c.setting) << "«" << c.text << "»";
    }
    // The label is written with the Cyrillic capital whichever letter was typed, and the file name
    // carries the same label, so exam and training files of one number do not share a name.
    EXPECT_EQ(variantLabel(17, TaskSetting::Exam), "К17");
    EXPECT_EQ(variantLabel(17, TaskSetting::Training), "17");
    EXPECT_EQ(resultsFileName("Иванова Анна", 17, TaskSetting::Exam), "Иванова Анна, вариант К17.csv");
}

TEST(ExamSetting, AnExamVariantHasTasksOfItsOwnAndNoSimilarTask)
{
    ExerciseSession exam(17, FirstLevel, TaskSetting::Exam);
    const ExerciseSession training(17, FirstLevel);
    EXPECT_EQ(exam.setting(), TaskSetting::Exam);
    EXPECT_EQ(training.setting(), TaskSetting::Training);
    // Training on "17" does not rehearse "К17".
    int same = 0;
    // Tasks are compared at the same level and serial. Up to two may coincide by chance; three or
    // more fail the test.
    for (int level = FirstLevel; level <= LastLevel; ++level)
        for (int serial = 0; serial < ExerciseSession::TasksPerLevel; ++serial)
            same += sameQuestion(makeExercise(17, level, serial), makeExercise(generatorVariant(17, TaskSetting::Exam), level, serial));
    EXPECT_LT(same, 3) << "the exam variant asks what the training variant of its number asks";
    EXPECT_FALSE(sameQuestion(exam.current(), training.current()));

    // The plan is read before the first answer, so that a task added during the run would show as
    // a difference from it at the end.
    const int planned = exam.plannedTasks();
    EXPECT_EQ(planned, (LastLevel - FirstLevel + 1) * ExerciseSession::TasksPerLevel);
    // Every answer is wrong, which gives the session the most occasions to add a similar task. The
    // loop ends only when the exam counts itself finished.
    while (!exam.finished()) {
        exam.answer(wrongAnswer(exam.current()), 1.0);
        // Whether the task is a repeat is asked only while the exam goes on, because after the
        // last answer no current task is left to ask about.
        EXPECT_FALSE(!exam.finished() && exam.currentIsRepeat()) << "an exam gives a similar task";
    }
    EXPECT_EQ(int(exam.records().size()), planned) << "a wrong answer in an exam added a task";
    EXPECT_EQ(exam.points(), 0);
}

ResultsFileContent read(const std::string& csv)
{
    auto content = readResultsFile(csv);
    // The fault and its line are reported first, since std::get below would then throw and end the
    // test without saying what was wrong in the file.
    if (auto* fault = std::get_if<ResultsFileFault>(&content))
        ADD_FAILURE() << "line " << fault->line << ": " << fault->fault;
    return std::get<ResultsFileContent>(content);
}

// An exam run with every task wrong, right or skipped in turn, saved as the tasks window saves it.
std::string examCsv(const std::string& student, ExerciseSession& exam)
{
    // The session is taken by reference and left finished, so the caller can compare its records
    // and points with what is read back from the file. Tasks 0, 3, 6 are answered wrong, 1, 4, 7
    // right, and 2, 5, 8 skipped.
    for (int i = 0; !exam.finished(); ++i) {
        if (i % 3 == 2)
            exam.skip(2.0);
        else
            exam.answer(i % 3 == 0 ? wrongAnswer(exam.current()) : rightAnswer(exam.current()), 4.0);
    }
    return resultsCsv(student, exam);
}

TEST(ExamSetting, AnExamsResultsFileSaysSoAndIsCheckedAgainAsTheExamRan)
{
    ExerciseSession exam(17, FirstLevel, TaskSetting::Exam);
    const std::string csv = examCsv("Иванова Анна", exam);
    // The line break in front ties the match to the start of a row, where the student's name is
    // followed by the variant with its letter.
    EXPECT_NE(csv.find("\n\"Иванова Анна\",К17,1,1,"), std::string::npos) << csv;

    const ResultsFileContent content = read(csv);
    // The letter is taken apart on reading: the number stays 17 and the setting alone says that it
    // was an exam.
    EXPECT_EQ(content.variant, 17);
    EXPECT_EQ(content.setting, TaskSetting::Exam);
    const StudentResults results = recheckResults("анна.csv", content);
    EXPECT_TRUE(results.problem.empty()) << results.problem;
    EXPECT_EQ(results.setting, TaskSetting::Exam);
    // The loop below uses one index for both lists, so a different length must stop the test.
    ASSERT_EQ(results.tasks.size(), exam.records().size());
    for (std::size_t i = 0; i < results.tasks.size(); ++i) {
        SCOPED_TRACE("task " + std::to_string(i + 1));
        // The re-check makes the tasks anew from the variant, and each must ask what the session
        // asked. An untouched file must also show no edited field, even with right, wrong and
        // skipped tasks mixed.
        EXPECT_TRUE(sameQuestion(results.tasks[i].task, exam.records()[i].task));
        EXPECT_TRUE(results.tasks[i].editedInFile.empty()) << results.tasks[i].editedInFile.front();
    }
    EXPECT_EQ(results.points(), exam.points());
    EXPECT_FALSE(results.editedInFile());

    // The same rows read as a training: the re-check expects a similar task after the first wrong
    // answer, so the rows cannot be the variant's.
    const std::string examField = ",К17,";
    // Every row is changed, so the file agrees with itself and reading accepts it; only the
    // re-check can find that the tasks do not belong to the variant. Each replacement removes one
    // match, which ends the loop.
    std::string asTraining = csv;
    for (std::size_t at; (at = asTraining.find(examField)) != std::string::npos;)
        asTraining.replace(at, examField.size(), ",17,");
    const StudentResults training = recheckResults("анна.csv", read(asTraining));
    EXPECT_EQ(training.setting, TaskSetting::Training);
    EXPECT_FALSE(training.problem.empty()) << "the exam's rows passed as the training variant's";

    // One row of the exam turned into a training: two variants in one file.
    std::string mixed = csv;
    // Only the first row is changed and the others keep «К17». This contradiction is found on
    // reading, before any task is made again. The length replaced is in bytes, as the Cyrillic
    // letter takes more than one.
    mixed.replace(mixed.find(examField), examField.size(), ",17,");
    const auto refused = readResultsFile(mixed);
    ASSERT_TRUE(std::holds_alternative<ResultsFileFault>(refused));
    EXPECT_NE(std::get<ResultsFileFault>(refused).fault.find("два варианта"), std::string::npos);
}

TEST(ExamSetting, TheClassTellsAnExamVariantFromTheTrainingOfItsNumber)
{
    ExerciseSession exam(17, FirstLevel, TaskSetting::Exam);
    ExerciseSession training(17, FirstLevel);
    // Answering everything right adds no similar tasks, so the training file holds just its
    // planned ones.
    while (!training.finished())
        training.answer(rightAnswer(training.current()), 1.0);
    const ClassOverview overview = classOverview(
        {recheckResults("анна.csv", read(examCsv("Иванова Анна", exam))),
         recheckResults("борис.csv", read(resultsCsv("Петров Борис", training)))},
        {});
    ASSERT_EQ(overview.students.size(), 2u);
    // Both files have the number 17, so comparing numbers alone would mark the variant as shared.
    for (const StudentResults& student : overview.students)
        EXPECT_FALSE(student.variantShared) << student.file << ": «К17» and «17» are different tasks";
    const std::string table = classTableCsv(overview);
    EXPECT_NE(table.find("\"Иванова Анна\",К17,"), std::string::npos) << table;
    EXPECT_NE(table.find("\"Петров Борис\",17,"), std::string::npos) << table;
}

// The hardest tasks of an exam name its variant as its students know it, «К17», in the summary's
// words and in the saved table: never the generator's inner number, which no card shows.
TEST(ExamSetting, TheHardestTasksOfAnExamNameItsVariantWithTheLetter)
{
    ExerciseSession exam(17, FirstLevel, TaskSetting::Exam);
    // The training's first task alone missed: the rest of the hardest are the exam's.
    ExerciseSession training(5, FirstLevel);
    // One miss is enough to put a task of variant 5 among the hardest, so the list holds a
    // training task beside those of the exam.
    training.answer(wrongAnswer(training.current()), 1.0);
    while (!training.finished())
        training.answer(rightAnswer(training.current()), 1.0);
    const ClassOverview overview = classOverview(
        {recheckResults("анна.csv", read(examCsv("Иванова Анна", exam))),
         recheckResults("борис.csv", read(resultsCsv("Петров Борис", training)))},
        {});
    ASSERT_FALSE(overview.hardest.empty());
    // The hardest tasks are the third of the class's tables, and its rows follow overview.hardest
    // one to one, which lets the loop compare sentence and cell by the same index.
    PlainTable hardest = classTables(overview)[2];
    ASSERT_EQ(hardest.rows.size(), overview.hardest.size());
    bool examShown = false, trainingShown = false;
    for (std::size_t i = 0; i < overview.hardest.size(); ++i) {
        const std::string said = variantsText(overview.hardest[i].variants);
        const auto* cell = std::get_if<std::string>(&hardest.rows[i][4]);
        ASSERT_NE(cell, nullptr) << "the variants are not a text";
        EXPECT_EQ(said.find("100"), std::string::npos) << said;
        EXPECT_EQ(cell->find("100"), std::string::npos) << *cell;
        // Both forms must hold for the same task: the sentence has the word "вариант" before the
        // label, the cell has the label alone. One such task is enough for each setting, as other
        // rows may name other variants.
        examShown |= said == "вариант К17" && *cell == "К17";
        trainingShown |= said == "вариант 5" && *cell == "5";
    }
    EXPECT_TRUE(examShown) << "no hard task of the exam is said to be of «К17»";
    EXPECT_TRUE(trainingShown) << "no hard task of the training is said to be of «5»";
}

} // namespace
} // namespace tochkomer
