// SPDX-License-Identifier: GPL-3.0-or-later
// The class's results: the students' files made by real runs, one of them edited by hand, one
// damaged, read from a folder, and what the window shows and saves of them.
#include "support/code_lab_fixture.h"
#include "support/message_box_answerer.h"

#include "class_results/class_results_window.h"
#include "engine/tasks/exercise_results.h"
#include "engine/tasks/exercise_texts.h"

#include <QAbstractItemModel>
#include <QChartView>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QProcess>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextBrowser>

namespace tochkomer {
namespace {

// A student's run, every task answered right but every third one skipped.
ExerciseSession runOf(int variant, int firstLevel)
{
    ExerciseSession session(variant, firstLevel);
    for (int i = 0; !session.finished(); ++i) {
        if (i % 3 == 2)
            session.skip(4);
        else
            session.answer(rightAnswer(session.current()), 12);
    }
    return session;
}

bool writeFile(const QString& path, const std::string& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.data(), qint64(text.size())) == qint64(text.size());
}

QString readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

class ClassResults : public testing::CodeLab {
protected:
    ClassResultsWindow& openResults()
    {
        Form1.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Form1));
        pressKey(Qt::Key_I, Qt::ControlModifier);
        auto* window = testing::findWindow<ClassResultsWindow>();
        EXPECT_NE(window, nullptr) << "Ctrl+I opened no class results window";
        return *window;
    }

    // Three students' files, Boris's points raised by hand, a damaged file and a file of
    // another program, all in one folder.
    QString classFolder()
    {
        const ExerciseSession anna = runOf(17, 1), boris = runOf(17, 3), vera = runOf(5, 1);
        std::string edited = resultsCsv("Петров Борис", boris);
        const auto total = edited.rfind("\"Итого\"");
        const auto zero = edited.rfind(",0,2\n", total); // a skipped task's row
        EXPECT_NE(zero, std::string::npos);
        edited.replace(zero, 5, ",2,2\n");
        EXPECT_TRUE(writeFile(folder_.filePath(QStringLiteral("Иванова Анна, вариант 17.csv")), resultsCsv("Иванова Анна", anna)));
        EXPECT_TRUE(writeFile(folder_.filePath(QStringLiteral("Петров Борис, вариант 17.csv")), edited));
        EXPECT_TRUE(writeFile(folder_.filePath(QStringLiteral("Сидорова Вера, вариант 5.csv")), resultsCsv("Сидорова Вера", vera)));
        const std::string cut = resultsCsv("Кузнецов Глеб", anna);
        EXPECT_TRUE(writeFile(folder_.filePath(QStringLiteral("Кузнецов Глеб.csv")), cut.substr(0, cut.size() / 2)));
        EXPECT_TRUE(writeFile(folder_.filePath(QStringLiteral("журнал.csv")), "Фамилия,Оценка\nИванов,5\n"));
        EXPECT_TRUE(writeFile(folder_.filePath(QStringLiteral("заметки.txt")), "не результаты"));
        points_ = {anna.points(), boris.points(), vera.points()};
        return folder_.path();
    }

    static QString cellText(const QAbstractItemModel& model, int row, int column)
    {
        return model.index(row, column).data().toString();
    }
    static int rowOf(const QAbstractItemModel& model, const QString& student)
    {
        for (int row = 0; row < model.rowCount(); ++row)
            if (cellText(model, row, ClassTableModel::Student) == student)
                return row;
        return -1;
    }

    QTemporaryDir folder_;
    std::array<int, 3> points_{};
};

TEST_F(ClassResults, AFolderOfFilesIsReadCheckedAgainAndCounted)
{
    EXPECT_EQ(testing::findWindow<ClassResultsWindow>(), nullptr) << "start-up made the class results window";
    ClassResultsWindow& window = openResults();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Итоги класса"));
    window.openPaths({classFolder()});

    const QAbstractItemModel& table = *part<QTableView>(window, "ClassTable").model();
    ASSERT_EQ(table.rowCount(), 3);
    const int anna = rowOf(table, QStringLiteral("Иванова Анна"));
    const int boris = rowOf(table, QStringLiteral("Петров Борис"));
    const int vera = rowOf(table, QStringLiteral("Сидорова Вера"));
    ASSERT_GE(anna, 0);
    ASSERT_GE(boris, 0);
    ASSERT_GE(vera, 0);
    EXPECT_EQ(cellText(table, anna, ClassTableModel::Points),
              QStringLiteral("%1 из %2").arg(points_[0]).arg(window.overview().students[0].maxPoints()));
    // Boris raised a skipped task's points: marked, and counted as the re-check says.
    EXPECT_TRUE(cellText(table, boris, ClassTableModel::Marks).contains(QStringLiteral("изменено в файле")));
    EXPECT_TRUE(cellText(table, boris, ClassTableModel::Points).startsWith(QString::number(points_[1]) + QStringLiteral(" из ")))
        << cellText(table, boris, ClassTableModel::Points).toStdString();
    EXPECT_FALSE(cellText(table, anna, ClassTableModel::Marks).contains(QStringLiteral("изменено")));
    EXPECT_TRUE(cellText(table, anna, ClassTableModel::Marks).contains(QStringLiteral("вариант есть у другого ученика")));
    EXPECT_FALSE(cellText(table, vera, ClassTableModel::Marks).contains(QStringLiteral("вариант")));

    // The damaged file and the other program's, each with its line and fault; the .txt not at all.
    const QAbstractItemModel& unread = *part<QTableView>(window, "UnreadTable").model();
    ASSERT_EQ(unread.rowCount(), 2);
    QStringList faults;
    for (int row = 0; row < unread.rowCount(); ++row)
        faults += cellText(unread, row, 0) + QStringLiteral(": ") + cellText(unread, row, 2);
    EXPECT_TRUE(faults.join(u'\n').contains(QStringLiteral("Кузнецов Глеб.csv: ")));
    EXPECT_TRUE(faults.join(u'\n').contains(QStringLiteral("журнал.csv: это не файл результатов"))) << faults.join(u'\n').toStdString();

    // By kind: every task of the three runs, the skipped ones apart.
    const QAbstractItemModel& kinds = *part<QTableView>(window, "KindTable").model();
    ASSERT_EQ(kinds.rowCount(), KindCount);
    int right = 0, skipped = 0, tasks = 0;
    for (const StudentResults& student : window.overview().students)
        for (const RecheckedTask& task : student.tasks) {
            ++tasks;
            right += task.outcome() == TaskOutcome::Right;
            skipped += task.outcome() == TaskOutcome::Skipped;
        }
    int rightShown = 0, skippedShown = 0, allShown = 0;
    for (int row = 0; row < KindCount; ++row) {
        rightShown += cellText(kinds, row, 1).toInt();
        skippedShown += cellText(kinds, row, 4).toInt();
        for (int column = 1; column <= 4; ++column)
            allShown += cellText(kinds, row, column).toInt();
    }
    EXPECT_EQ(allShown, tasks);
    EXPECT_EQ(rightShown, right);
    EXPECT_EQ(skippedShown, skipped);
    EXPECT_GT(skipped, 0);
    EXPECT_EQ(part<QChartView>(window, "KindChart").chart()->series().size(), 1);

    const QString summary = part<QLabel>(window, "ClassSummary").text();
    EXPECT_TRUE(summary.startsWith(QStringLiteral("3\u00A0ученика, средний балл "))) << summary.toStdString();
    EXPECT_TRUE(summary.contains(QStringLiteral("Не прочитано: 2\u00A0файла."))) << summary.toStdString();
}

TEST_F(ClassResults, TheTablesAndTheReportAreSavedAndAStudentsTasksShown)
{
    ClassResultsWindow& window = openResults();
    window.openPaths({classFolder()});
    QTemporaryDir out;
    const QString table = out.filePath(QStringLiteral("класс.csv"));
    const QString kinds = out.filePath(QStringLiteral("виды.csv"));
    const QString report = out.filePath(QStringLiteral("отчёт.pdf"));
    ASSERT_TRUE(window.saveClassTable(table));
    ASSERT_TRUE(window.saveByKind(kinds));
    ASSERT_TRUE(window.saveReport(report));
    EXPECT_EQ(readFile(table), QString::fromStdString(classTableCsv(window.overview())));
    EXPECT_EQ(readFile(kinds), QString::fromStdString(byKindCsv(window.overview())));
    EXPECT_TRUE(readFile(table).contains(QStringLiteral("\"Петров Борис\",17,")));

    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), report, QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(60'000) && pdftotext.exitCode() == 0) << "pdftotext could not read the report";
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput()).replace(QChar(0xA0), u' ').simplified();
    for (const QString& expected : {QStringLiteral("Итоги класса"), QStringLiteral("Сидорова Вера"), QStringLiteral("Декодирование"),
                                    QStringLiteral("Кузнецов Глеб.csv"), QStringLiteral("3 ученика")})
        EXPECT_TRUE(text.contains(expected)) << "the report has no «" << expected.toStdString() << "»";

    // Return on a row shows that student's tasks, with each task's explanation.
    auto& students = part<QTableView>(window, "ClassTable");
    const int vera = rowOf(*students.model(), QStringLiteral("Сидорова Вера"));
    students.setFocus();
    students.setCurrentIndex(students.model()->index(vera, 0));
    QTest::keyClick(&students, Qt::Key_Return);
    auto* shown = window.findChild<QTextBrowser*>(QStringLiteral("StudentTasksText"));
    ASSERT_NE(shown, nullptr) << "Return on a student showed nothing";
    const StudentResults* student = nullptr;
    for (const StudentResults& s : window.overview().students)
        if (s.student == "Сидорова Вера")
            student = &s;
    ASSERT_NE(student, nullptr);
    const QString tasks = shown->toPlainText();
    EXPECT_TRUE(tasks.contains(QString::fromStdString(taskText(student->tasks.front().task))));
    EXPECT_TRUE(tasks.contains(QStringLiteral("Верно."))) << "no explanation";
    EXPECT_TRUE(tasks.contains(QStringLiteral("Пропущено. Правильный ответ:")));
    shown->window()->close();

    // A file that cannot be written: said, and nothing half-written left.
    testing::MessageBoxAnswerer answerer;
    EXPECT_FALSE(window.saveClassTable(out.filePath(QStringLiteral("нет/класс.csv"))));
    ASSERT_EQ(answerer.seen.size(), 1u);
    EXPECT_TRUE(answerer.seen[0].text.startsWith(QStringLiteral("Не удалось сохранить")));
}

TEST_F(ClassResults, TheTasksWindowOpensItAndStudentsSortByPercent)
{
    pressKey(Qt::Key_E, Qt::ControlModifier);
    auto* tasks = testing::findWindowOfClass("tochkomer::ExerciseWindow");
    ASSERT_NE(tasks, nullptr);
    QTest::mouseClick(&part<QPushButton>(*tasks, "ClassResults"), Qt::LeftButton);
    auto* window = testing::findWindow<ClassResultsWindow>();
    ASSERT_NE(window, nullptr) << "the tasks window's button opened nothing";
    EXPECT_TRUE(window->isVisible());
    window->openPaths({classFolder()});
    auto& view = part<QTableView>(*window, "ClassTable");
    view.sortByColumn(ClassTableModel::Percent, Qt::DescendingOrder);
    int last = 101;
    for (int row = 0; row < view.model()->rowCount(); ++row) {
        const int percent = cellText(*view.model(), row, ClassTableModel::Percent).remove(QStringLiteral(" %")).toInt();
        EXPECT_LE(percent, last) << "row " << row << " out of order";
        last = percent;
    }
}

// Files dropped on the window are read; the class is listed as in a class register whatever the
// machine's locale (no Ё before А, no small letter after every capital), under its headings.
TEST_F(ClassResults, DroppedFilesAreReadAndTheClassIsListedAlphabetically)
{
    ClassResultsWindow& window = openResults();
    EXPECT_TRUE(window.acceptDrops());
    const ExerciseSession run = runOf(17, 5);
    QMimeData files;
    QList<QUrl> urls;
    for (const char* name : {"Жукова Ия", "Ёлкина Яна", "егоров Иван", "Абрамов Лев", "Ермакова Ася"}) {
        const QString path = folder_.filePath(QString::fromUtf8(name) + QStringLiteral(".csv"));
        ASSERT_TRUE(writeFile(path, resultsCsv(name, run)));
        urls += QUrl::fromLocalFile(path);
    }
    files.setUrls(urls);
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &enter);
    EXPECT_TRUE(enter.isAccepted()) << "the window refuses files dragged onto it";
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &drop);

    const QAbstractItemModel& table = *part<QTableView>(window, "ClassTable").model();
    const QStringList expected{QStringLiteral("Абрамов Лев"), QStringLiteral("егоров Иван"), QStringLiteral("Ёлкина Яна"),
                               QStringLiteral("Ермакова Ася"), QStringLiteral("Жукова Ия")};
    QStringList shown, saved;
    for (int row = 0; row < table.rowCount(); ++row)
        shown += cellText(table, row, ClassTableModel::Student);
    for (const StudentResults& student : window.overview().students)
        saved += QString::fromStdString(student.student);
    EXPECT_EQ(shown, expected) << "the table";
    EXPECT_EQ(saved, expected) << "the saved table and the report";

    QStringList headings;
    for (int column = 0; column < table.columnCount(); ++column)
        headings += table.headerData(column, Qt::Horizontal).toString();
    EXPECT_EQ(headings, (QStringList{QStringLiteral("Ученик"), QStringLiteral("Вариант"), QStringLiteral("Заданий"),
                                     QStringLiteral("Баллы"), QStringLiteral("Процент"), QStringLiteral("Время"),
                                     QStringLiteral("Отметки")}));
}

// Students at 100 %, about two thirds and 0 %: sorted by percent they stand as the numbers do
// (as text, "67 %" would come before "100 %"), and Return on a row of the sorted table shows
// the tasks of the student on that row, not of the one the unsorted table had there.
TEST_F(ClassResults, SortedByPercentTheRowsGoByNumberAndReturnShowsThatRowsStudent)
{
    const auto run = [](int skipEvery) {
        ExerciseSession session(17, 1);
        for (int i = 1; !session.finished(); ++i) {
            if (skipEvery > 0 && i % skipEvery == 0)
                session.skip(2);
            else
                session.answer(rightAnswer(session.current()), 5);
        }
        return session;
    };
    const struct {
        const char* name;
        int skipEvery; // 1: every task skipped; 0: none
    } students[] = {{"Алексеев Ян", 1}, {"Борисова Ева", 3}, {"Волков Ил", 0}};
    QStringList paths;
    for (const auto& student : students) {
        paths += folder_.filePath(QString::fromUtf8(student.name) + QStringLiteral(".csv"));
        ASSERT_TRUE(writeFile(paths.back(), resultsCsv(student.name, run(student.skipEvery))));
    }
    ClassResultsWindow& window = openResults();
    window.openPaths(paths);
    auto& view = part<QTableView>(window, "ClassTable");
    ASSERT_EQ(view.model()->rowCount(), 3);
    view.sortByColumn(ClassTableModel::Percent, Qt::DescendingOrder);
    QStringList order, percents;
    for (int row = 0; row < 3; ++row) {
        order += cellText(*view.model(), row, ClassTableModel::Student);
        percents += cellText(*view.model(), row, ClassTableModel::Percent);
    }
    EXPECT_EQ(order, (QStringList{QStringLiteral("Волков Ил"), QStringLiteral("Борисова Ева"), QStringLiteral("Алексеев Ян")}))
        << "percents in the order shown: " << percents.join(QStringLiteral(", ")).toStdString();

    for (int row = 0; row < 3; ++row) {
        const QString name = cellText(*view.model(), row, ClassTableModel::Student);
        SCOPED_TRACE(name.toStdString());
        view.setFocus();
        view.setCurrentIndex(view.model()->index(row, ClassTableModel::Percent));
        QTest::keyClick(&view, Qt::Key_Return);
        auto* shown = window.findChild<QTextBrowser*>(QStringLiteral("StudentTasksText"));
        ASSERT_NE(shown, nullptr) << "Return on a student showed nothing";
        EXPECT_EQ(shown->window()->windowTitle(), QStringLiteral("Задания ученика — ") + name);
        const bool allSkipped = name == QStringLiteral("Алексеев Ян");
        EXPECT_EQ(shown->toPlainText().contains(QStringLiteral("Верно.")), !allSkipped) << "another student's tasks";
        shown->window()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace
} // namespace tochkomer
