// SPDX-License-Identifier: GPL-3.0-or-later
// The class's results: the students' files made by real runs, one of them edited by hand, one
// damaged, read from a folder, and what the window shows and saves of them.
#include "support/code_lab_fixture.h"
#include "support/message_box_answerer.h"
#include "support/raster.h"
#include "support/workbook_cells.h"

#include "board/dot_grid_view.h"
#include "class_results/class_report.h"
#include "class_results/class_results_window.h"
#include "class_results/grade_scale_dialog.h"
#include "engine/tasks/exercise_results.h"
#include "engine/tasks/exercise_texts.h"

#include <QAbstractBarSeries>
#include <QAbstractItemModel>
#include <QBarSet>
#include <QBuffer>
#include <QDir>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPushButton>
#include <QSpinBox>
#include <QChartView>
#include <QDropEvent>
#include <QFile>
#include <QLocale>
#include <QMimeData>
#include <QProcess>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QDialog>
#include <QLabel>
#include <QTextDocument>
#include <QHeaderView>
#include <QTextBlock>
#include <QTextFrame>
#include <QTextTable>

namespace tochkomer {
namespace {

// A student's run, every task answered right but every third one skipped.
ExerciseSession runOf(int variant, int firstLevel)
{
    // Both branches of the loop below must move the session on to its next task, since the loop's
    // only end is session.finished(). Because i starts at 0, the skipped tasks are those with i =
    // 2, 5, 8: the third, the sixth, the ninth and so on. The run therefore holds right and
    // skipped answers but no wrong ones.
    ExerciseSession session(variant, firstLevel);
    for (int i = 0; !session.finished(); ++i) {
        if (i % 3 == 2)
            session.skip(4);
        else
            session.answer(rightAnswer(session.current()), 12);
    }
    return session;
}

// True only when the file opened and every byte went in: write() returns the number written, or -1
// on an error, and that is compared with the whole size. WriteOnly empties a file that was there
// before. With no Text flag the line ends are stored just as the string has them.
bool writeFile(const QString& path, const std::string& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.data(), qint64(text.size())) == qint64(text.size());
}

// A file that cannot be opened gives an empty QString rather than a failure, so a test that needs
// its content fails at its own comparison or contains().
QString readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Each channel may be off by at most 59, which lets the blended edge pixels of a drawn ring or bar
// count. For Qt::red (255, 0, 0) the colour (200, 50, 50) is near, while (195, 0, 0) is not, as
// its red is off by exactly 60. Alpha is not compared.
bool near(const QColor& colour, const QColor& wanted)
{
    return std::abs(colour.red() - wanted.red()) < 60 && std::abs(colour.green() - wanted.green()) < 60 &&
           std::abs(colour.blue() - wanted.blue()) < 60;
}

// Counts the pixels near the wanted colour inside the rectangle, both its last row and its last
// column included, as QRect's bottom() and right() are the last ones inside it.
int pixelsOf(const QImage& image, const QRect& where, const QColor& wanted)
{
    int count = 0;
    // The rectangle is cut to the image first: a dot's rectangle widened by a few pixels may reach
    // past an edge, and pixelColor() must not be asked for a point outside. A rectangle wholly
    // outside gives 0.
    for (int y = std::max(where.top(), 0); y <= std::min(where.bottom(), image.height() - 1); ++y)
        for (int x = std::max(where.left(), 0); x <= std::min(where.right(), image.width() - 1); ++x)
            count += near(image.pixelColor(x, y), wanted);
    return count;
}

bool anyPixel(const QImage& image, const QRect& where, const QColor& wanted)
{
    return pixelsOf(image, where, wanted) > 0;
}

// The fixture for the window's tests. The usual order is classFolder() to write the files,
// openResults() to bring up the window, then read() to load paths and wait. GoogleTest makes a new
// fixture object for each test, so each one starts with an empty folder of its own and with
// points_ at zero.
class ClassResults : public testing::CodeLab {
protected:
    ClassResultsWindow& openResults()
    {
        // The shortcut reaches the main window only while that window is active, so activation is
        // asked for and waited for before the key is pressed.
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
        // Anna and Boris share variant 17 and differ in the first level, Vera has variant 5 alone.
        // The mark about a variant that another student has too must therefore stand on the first
        // two and not on Vera.
        const ExerciseSession anna = runOf(17, 1), boris = runOf(17, 3), vera = runOf(5, 1);
        std::string edited = resultsCsv("Петров Борис", boris);
        // The search for a row to change begins at the total's row and goes backwards, so the
        // match is a task's row and never the total itself.
        const auto total = edited.rfind("\"Итого\"");
        // The rows of tasks end in the task version and a newline. Adding that ending to the
        // pattern ties ",0,2" to the points at the row's end, where the same characters earlier in
        // a row could be something else.
        const std::string version = "," + std::to_string(TaskVersion) + "\n";
        const auto zero = edited.rfind(",0,2" + version, total); // a skipped task's row
        EXPECT_NE(zero, std::string::npos);
        // Exactly the four characters ",0,2" become ",2,2", which gives that task two points it
        // was not awarded. The total's row is left as written, so after the edit the file's rows
        // add up to two more than its own total.
        edited.replace(zero, 4, ",2,2");
        EXPECT_TRUE(writeFile(folder_.filePath(QStringLiteral("Иванова Анна, вариант 17.csv")), resultsCsv("Иванова Анна", anna)));
        EXPECT_TRUE(writeFile(folder_.filePath(QStringLiteral("Петров Борис, вариант 17.csv")), edited));
        EXPECT_TRUE(writeFile(folder_.filePath(QStringLiteral("Сидорова Вера, вариант 5.csv")), resultsCsv("Сидорова Вера", vera)));
        // The first half of a proper file by bytes: it begins like results and stops somewhere in
        // the middle, so it must be refused for its damage and not for being a file of another
        // kind.
        const std::string cut = resultsCsv("Кузнецов Глеб", anna);
        EXPECT_TRUE(writeFile(folder_.filePath(QStringLiteral("Кузнецов Глеб.csv")), cut.substr(0, cut.size() / 2)));
        EXPECT_TRUE(writeFile(folder_.filePath(QStringLiteral("журнал.csv")), "Фамилия,Оценка\nИванов,5\n"));
        EXPECT_TRUE(writeFile(folder_.filePath(QStringLiteral("заметки.txt")), "не результаты"));
        // The points come from the sessions, not from the files, so points_[1] is what Boris
        // earned before his file was edited. The order is Anna, Boris, Vera, which is also their
        // alphabetical order in the overview.
        points_ = {anna.points(), boris.points(), vera.points()};
        return folder_.path();
    }

    // Reads the paths as the window does, on its reading thread, and waits till the class is counted.
    static void read(ClassResultsWindow& window, const QStringList& paths)
    {
        // The spy is set up before openPaths(), so that a signal sent at once is not lost.
        // QSignalSpy::wait() notices only signals that come after it is called, hence the look at
        // isEmpty() first.
        QSignalSpy read(&window, &ClassResultsWindow::classRead);
        window.openPaths(paths);
        EXPECT_TRUE(!read.isEmpty() || read.wait(60'000)) << "the class was never counted";
    }

    // What a student's page says, its blocks in turn as plain text.
    static QString pageText(const QWidget& page)
    {
        // The labels hold rich text. Passing each through a QTextDocument drops the tags and
        // decodes the entities, so the tests can look for the words as a reader sees them. Labels
        // are joined by newlines, so a phrase is found only when it lies within one label.
        QStringList blocks;
        for (const QLabel* label : page.findChildren<QLabel*>()) {
            QTextDocument text;
            text.setHtml(label->text());
            blocks += text.toPlainText();
        }
        return blocks.join(u'\n');
    }

    // The text of the display role, the one a table view paints. A row is counted in the model
    // handed over, so with a view's own model it is the row as the view shows it, sorted or not.
    static QString cellText(const QAbstractItemModel& model, int row, int column)
    {
        return model.index(row, column).data().toString();
    }
    // The first row with this student's name, or -1 when there is none. Rows are looked up by name
    // so that the tests don't depend on how the table happens to be sorted.
    static int rowOf(const QAbstractItemModel& model, const QString& student)
    {
        for (int row = 0; row < model.rowCount(); ++row)
            if (cellText(model, row, ClassTableModel::Student) == student)
                return row;
        return -1;
    }

    // QTemporaryDir deletes the folder and the files in it when the fixture is destroyed.
    QTemporaryDir folder_;
    // Zeros until classFolder() has run.
    std::array<int, 3> points_{};
};

TEST_F(ClassResults, AFolderOfFilesIsReadCheckedAgainAndCounted)
{
    // Checked before openResults(), as that call is what should bring the window into being.
    EXPECT_EQ(testing::findWindow<ClassResultsWindow>(), nullptr) << "start-up made the class results window";
    ClassResultsWindow& window = openResults();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Итоги класса"));
    read(window, {classFolder()});

    const QAbstractItemModel& table = *part<QTableView>(window, "ClassTable").model();
    // Six files lie in the folder: three are students, two are listed as unread and the .txt is
    // passed over. ASSERT stops the test here on another count, because the rows are addressed by
    // number below.
    ASSERT_EQ(table.rowCount(), 3);
    const int anna = rowOf(table, QStringLiteral("Иванова Анна"));
    const int boris = rowOf(table, QStringLiteral("Петров Борис"));
    const int vera = rowOf(table, QStringLiteral("Сидорова Вера"));
    ASSERT_GE(anna, 0);
    ASSERT_GE(boris, 0);
    ASSERT_GE(vera, 0);
    // students[0] is Anna because the overview keeps the class in alphabetical order: Иванова,
    // Петров, Сидорова. Her file was not touched, so the points shown equal those of her session.
    EXPECT_EQ(cellText(table, anna, ClassTableModel::Points),
              QStringLiteral("%1 из %2").arg(points_[0]).arg(window.overview().students[0].maxPoints()));
    // Boris raised a skipped task's points: marked, and counted as the re-check says.
    EXPECT_TRUE(cellText(table, boris, ClassTableModel::Marks).contains(QStringLiteral("изменено в файле")));
    // The text is matched from its start up to and including « из », so the whole number is
    // compared: 12 points would not pass for 1 or for 112. The edited file's higher number would
    // fail here.
    EXPECT_TRUE(cellText(table, boris, ClassTableModel::Points).startsWith(QString::number(points_[1]) + QStringLiteral(" из ")))
        << cellText(table, boris, ClassTableModel::Points).toStdString();
    EXPECT_FALSE(cellText(table, anna, ClassTableModel::Marks).contains(QStringLiteral("изменено")));
    EXPECT_TRUE(cellText(table, anna, ClassTableModel::Marks).contains(QStringLiteral("вариант есть у другого ученика")));
    EXPECT_FALSE(cellText(table, vera, ClassTableModel::Marks).contains(QStringLiteral("вариант")));

    // The damaged file and the other program's, each with its line and fault; the .txt not at all.
    const QAbstractItemModel& unread = *part<QTableView>(window, "UnreadTable").model();
    // Column 0 of this table is the file's name and column 2 the fault, and the lines below join
    // them as "name: fault".
    ASSERT_EQ(unread.rowCount(), 2);
    QStringList faults;
    for (int row = 0; row < unread.rowCount(); ++row)
        faults += cellText(unread, row, 0) + QStringLiteral(": ") + cellText(unread, row, 2);
    // For the file cut in half only its presence is asked for, not the wording of its fault. The
    // other program's file must be refused with the exact reason.
    EXPECT_TRUE(faults.join(u'\n').contains(QStringLiteral("Кузнецов Глеб.csv: ")));
    EXPECT_TRUE(faults.join(u'\n').contains(QStringLiteral("журнал.csv: это не файл результатов"))) << faults.join(u'\n').toStdString();

    // By kind: every task of the three runs, the skipped ones apart.
    const QAbstractItemModel& kinds = *part<QTableView>(window, "KindTable").model();
    ASSERT_EQ(kinds.rowCount(), KindCount);
    // Each row is named by its kind: numbers beside them would read as students' places.
    const QTableView& kindTable = part<QTableView>(window, "KindTable");
    EXPECT_TRUE(kindTable.verticalHeader()->isHidden()) << "the table by kind numbers its rows";
    // Its columns share the whole width: none left narrow beside room unused.
    EXPECT_GE(kindTable.horizontalHeader()->length(), kindTable.viewport()->width() - 1) << "the table leaves room unused";
    // The tasks are counted afresh from the students' re-checked answers and not taken from the
    // overview's own totals by kind, so the table is compared with a second, separate count.
    int right = 0, skipped = 0, tasks = 0;
    for (const StudentResults& student : window.overview().students)
        for (const RecheckedTask& task : student.tasks) {
            ++tasks;
            right += task.outcome() == TaskOutcome::Right;
            skipped += task.outcome() == TaskOutcome::Skipped;
        }
    // Column 0 holds the kind's name and columns 1 to 4 the numbers by outcome, with right answers
    // in 1 and skipped ones in 4. The sum over all four must give every task once: a task left out
    // or counted twice changes allShown.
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
    // Without a skipped task the comparison above could pass as 0 with 0. The runs skip every
    // third task, so there must be some.
    EXPECT_GT(skipped, 0);
    // One series holds the bars of all outcomes, as separate bar sets inside it.
    EXPECT_EQ(part<QChartView>(window, "KindChart").chart()->series().size(), 1);

    const QString summary = part<QLabel>(window, "ClassSummary").text();
    // The number and its noun are joined by a no-break space, U+00A0, so that a line never ends
    // between them. An ordinary space in the expected text would not match.
    EXPECT_TRUE(summary.startsWith(QStringLiteral("3\u00A0ученика, 3\u00A0файла, средний результат "))) << summary.toStdString();
    EXPECT_TRUE(summary.contains(QStringLiteral("Не прочитано: 2\u00A0файла."))) << summary.toStdString();
}

TEST_F(ClassResults, TheWorkbookHasASheetATabAndEveryNumberAsANumber)
{
    ClassResultsWindow& window = openResults();
    read(window, {classFolder()});
    QTemporaryDir out;
    const QString book = out.filePath(QStringLiteral("итоги класса.xlsx"));
    const QString kinds = out.filePath(QStringLiteral("по видам.xlsx"));
    ASSERT_TRUE(window.saveClassTable(book, TableFormat::Workbook));
    ASSERT_TRUE(window.saveByKind(kinds, TableFormat::Workbook));
    // The saved book is read back from the disk, so the checks concern what a spreadsheet would
    // open and not what the window holds in memory. From here on this local name hides the
    // fixture's read().
    const auto read = testing::readWorkbook(QFile::encodeName(book).toStdString());
    ASSERT_EQ(read.failure, "");
    EXPECT_EQ(read.sheetNames, (std::vector<std::string>{"Ученики", "По видам заданий", "Трудные задания", "Не прочитано"}));
    const auto& students = read.sheets.at("Ученики");
    // A frozen pane whose first scrolling cell is A2 keeps row 1, the headings, in place while the
    // students scroll.
    EXPECT_EQ(students.frozen, "A2");
    EXPECT_EQ(students.cells.at({1, 1}).value, testing::jsonText("Ученик"));
    ASSERT_EQ(window.overview().students.size(), 3u);
    for (int row = 2; row <= 4; ++row) {
        // Sheet rows and columns count from 1 and row 1 holds the headings, so row 2 is
        // students[0] and row 4 is students[2].
        const StudentResults& student = window.overview().students[std::size_t(row - 2)];
        EXPECT_EQ(students.cells.at({row, 1}).value, testing::jsonText(student.student));
        // Вариант, Заданий, Баллы, Из, Доля баллов, Время (с): numbers a spreadsheet sums.
        const double expected[] = {double(student.variant), double(student.tasks.size()), double(student.points()),
                                   double(student.maxPoints()), double(student.points()) / student.maxPoints(), student.seconds()};
        for (int column = 2; column <= 7; ++column) {
            SCOPED_TRACE(student.student + ", column " + std::to_string(column));
            // at() throws on a key that is not there, so a missing cell is turned into an ordinary
            // test failure first.
            ASSERT_TRUE(students.cells.count({row, column}));
            const auto& cell = students.cells.at({row, column});
            EXPECT_EQ(cell.type, "n") << "not a number: " << cell.value;
            EXPECT_NEAR(testing::numberIn(cell.value), expected[column - 2], 1e-9);
        }
        // The cell keeps the fraction and only its format makes a per cent of it: 0.75 is shown as
        // 75.00%. A number already multiplied by 100 would be shown a hundred times too large.
        EXPECT_EQ(students.cells.at({row, 6}).format, "0.00%") << "the share is a per cent cell";
    }
    const auto& byKind = read.sheets.at("По видам заданий");
    for (int kind = 0; kind < KindCount; ++kind)
        for (int outcome = 0; outcome < TaskOutcomeCount; ++outcome) {
            // Row 1 has the headings and column 1 the kinds' names, so byKind[0][0] stands in row
            // 2, column 2.
            const auto& cell = byKind.cells.at({kind + 2, outcome + 2});
            EXPECT_EQ(cell.type, "n");
            EXPECT_EQ(testing::numberIn(cell.value), window.overview().byKind[std::size_t(kind)][std::size_t(outcome)]);
        }
    const auto& hardest = read.sheets.at("Трудные задания");
    // Both front() and the sheet's second row need at least one hard task. The skipped tasks in
    // the runs see to that.
    ASSERT_FALSE(window.overview().hardest.empty());
    EXPECT_EQ(hardest.cells.at({2, 1}).type, "n");
    EXPECT_EQ(hardest.cells.at({2, 6}).value, testing::jsonText(window.overview().hardest.front().text));
    // Each unread file fills two cells, its name and its fault, and a third when the fault has a
    // line. With one file of each sort the sheet would hold 3 + 3 + 2 = 8 cells. A zero written in
    // place of an absent line would raise the count.
    std::size_t unreadCells = 3; // the header
    for (const UnreadFile& file : window.overview().unread)
        unreadCells += file.fault.line > 0 ? 3 : 2;
    EXPECT_EQ(read.sheets.at("Не прочитано").cells.size(), unreadCells) << "a row a file not read, its line where it has one";

    const auto single = testing::readWorkbook(QFile::encodeName(kinds).toStdString());
    EXPECT_EQ(single.sheetNames, (std::vector<std::string>{"По видам заданий"}));

    // The CSV for a Russian spreadsheet: semicolons, decimal commas, the share as per cent.
    const QString csv = out.filePath(QStringLiteral("итоги класса.csv"));
    ASSERT_TRUE(window.saveClassTable(csv, TableFormat::SpreadsheetCsv));
    // The last row ends in a line break too, which would leave an empty part after it; skipping
    // empty parts leaves the heading row and three students, four lines.
    const QStringList lines = readFile(csv).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4);
    // Only the end of the line is compared, so whatever may stand before the first heading does
    // not matter. The grade's heading carries the scale, whose text has commas in it; they need no
    // quotes here because the fields are parted by semicolons.
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("Ученик;Вариант;Заданий;Баллы;Из;Доля баллов;Время (с);Оценка (%1);Работа;Замечания;Файл")
                                      .arg(QString::fromStdString(gradeScaleText(window.overview().scale)))))
        << lines[0].toStdString();
    const StudentResults& first = window.overview().students.front();
    // A plain split is enough for the fields used here, since neither the students' names nor the
    // numbers contain a semicolon.
    const QStringList fields = lines[1].split(u';');
    ASSERT_GE(fields.size(), 7);
    EXPECT_EQ(fields[1].toInt(), first.variant);
    EXPECT_EQ(fields[3].toInt(), first.points());
    EXPECT_TRUE(fields[5].endsWith(u'%')) << fields[5].toStdString();
    const QLocale russian(QLocale::Russian);
    bool ok = false;
    EXPECT_NEAR(russian.toDouble(QString(fields[5]).remove(u'%'), &ok), 100.0 * first.points() / first.maxPoints(), 1e-9);
    EXPECT_TRUE(ok) << fields[5].toStdString();
    EXPECT_NEAR(russian.toDouble(fields[6], &ok), first.seconds(), 1e-9);
    EXPECT_TRUE(ok) << "the time is not a Russian number: " << fields[6].toStdString();
}

TEST_F(ClassResults, TheTablesAndTheReportAreSavedAndAStudentsTasksShown)
{
    ClassResultsWindow& window = openResults();
    read(window, {classFolder()});
    QTemporaryDir out;
    const QString table = out.filePath(QStringLiteral("класс.csv"));
    const QString kinds = out.filePath(QStringLiteral("виды.csv"));
    const QString report = out.filePath(QStringLiteral("отчёт.pdf"));
    ASSERT_TRUE(window.saveClassTable(table));
    ASSERT_TRUE(window.saveByKind(kinds));
    // As in read(), the spy is in place before the work starts. The signal's second argument is
    // the error text, and an empty one means that the report was written.
    QSignalSpy written(&window, &ClassResultsWindow::reportWritten);
    window.saveReport(report);
    ASSERT_TRUE(!written.isEmpty() || written.wait(60'000)) << "the report was never written";
    ASSERT_EQ(written.front().at(1).toString(), QString()) << "the report: " << written.front().at(1).toString().toStdString();
    // The files must hold exactly what classTableCsv() and byKindCsv() make of the overview, so
    // saving neither adds nor changes anything.
    EXPECT_EQ(readFile(table), QString::fromStdString(classTableCsv(window.overview())));
    EXPECT_EQ(readFile(kinds), QString::fromStdString(byKindCsv(window.overview())));
    EXPECT_TRUE(readFile(table).contains(QStringLiteral("\"Петров Борис\",17,")));

    QProcess pdftotext;
    // "-" in place of an output file sends the text to standard output. This test needs pdftotext,
    // pdftoppm and pdfimages to be found on the machine; a tool that does not start fails at its
    // waitForFinished().
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), report, QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(60'000) && pdftotext.exitCode() == 0) << "pdftotext could not read the report";
    // The no-break spaces become ordinary ones and runs of white space, line breaks included,
    // shrink to one space. «3 ученика» is then found even where the page breaks the line inside
    // it.
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput()).replace(QChar(0xA0), u' ').simplified();
    for (const QString& expected : {QStringLiteral("Итоги класса"), QStringLiteral("Сидорова Вера"), QStringLiteral("Декодирование"),
                                    QStringLiteral("Кузнецов Глеб.csv"), QStringLiteral("3 ученика")})
        EXPECT_TRUE(text.contains(expected)) << "the report has no «" << expected.toStdString() << "»";
    // The chart on the first page is drawn, not left blank: its bars of right answers are there.
    QProcess pdftoppm;
    // The first page only, at 30 dots per inch, written as a PPM picture to standard output
    // because no file name is given. An A4 page comes to about 248 by 351 pixels, some 87,000, so
    // the 1,500 green ones asked for below are under 2 % of it.
    pdftoppm.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("30"), QStringLiteral("-f"), QStringLiteral("1"),
                                                QStringLiteral("-l"), QStringLiteral("1"), report});
    ASSERT_TRUE(pdftoppm.waitForFinished(60'000) && pdftoppm.exitCode() == 0) << "pdftoppm could not draw the report";
    const QImage firstPage = QImage::fromData(pdftoppm.readAllStandardOutput(), "PPM");
    ASSERT_FALSE(firstPage.isNull());
    // The bars of right answers, in their green, over a good part of the page (about 3,000 pixels at
    // 30 dpi; a chart drawn before it is laid out shows a few hundred).
    EXPECT_GT(pixelsOf(firstPage, firstPage.rect(), QColor(0x2e, 0x7d, 0x32)), 1500) << "the report's chart is blank or shrunk";

    // The report's chart is drawn: its picture, taken out of the PDF, holds the window's bars in
    // their colours, not a blank page of white.
    QProcess pdfimages;
    // pdfimages takes the last argument as the beginning of the names and adds a number and .png
    // to it, which is why the folder is searched by a pattern afterwards.
    pdfimages.start(QStringLiteral("pdfimages"), {QStringLiteral("-png"), report, out.filePath(QStringLiteral("картинка"))});
    ASSERT_TRUE(pdfimages.waitForFinished(60'000) && pdfimages.exitCode() == 0) << "pdfimages could not read the report";
    const QStringList pictures = QDir(out.path()).entryList({QStringLiteral("картинка*.png")});
    ASSERT_EQ(pictures.size(), 1) << "the report holds one picture, the chart";
    const QImage chart(out.filePath(pictures.front()));
    EXPECT_GE(chart.width(), 1600) << "a chart fit to print";
    EXPECT_GE(testing::colourCount(chart), 16) << "the report's chart is blank";
    const auto* bars = qobject_cast<const QAbstractBarSeries*>(part<QChartView>(window, "KindChart").chart()->series().front());
    ASSERT_NE(bars, nullptr);
    // Each outcome's colour is taken from the window's own chart, so a change of palette there
    // needs no change here. The tolerance is 12, far tighter than near()'s, as the picture is
    // taken out of the PDF and not drawn again at a low resolution.
    for (QBarSet* set : bars->barSets())
        EXPECT_TRUE(testing::hasPixelNear(chart, chart.rect(), set->color(), 12))
            << "the report's chart has no bar of «" << set->label().toStdString() << "» in its colour";

    // Return on a row shows that student's tasks, with each task's explanation.
    auto& students = part<QTableView>(window, "ClassTable");
    const int vera = rowOf(*students.model(), QStringLiteral("Сидорова Вера"));
    students.setFocus();
    // Return acts on the current row, so the student's row is made current first. It is looked up
    // by name in the view's model.
    students.setCurrentIndex(students.model()->index(vera, 0));
    QTest::keyClick(&students, Qt::Key_Return);
    auto* shown = window.findChild<QDialog*>(QStringLiteral("StudentTasks"));
    ASSERT_NE(shown, nullptr) << "Return on a student showed nothing";
    const StudentResults* student = nullptr;
    for (const StudentResults& s : window.overview().students)
        if (s.student == "Сидорова Вера")
            student = &s;
    ASSERT_NE(student, nullptr);
    const QString tasks = pageText(*shown);
    EXPECT_TRUE(tasks.contains(QString::fromStdString(taskText(student->tasks.front().task))));
    EXPECT_TRUE(tasks.contains(QStringLiteral("Верно."))) << "no explanation";
    // Vera's run has both right and skipped answers, so both kinds of explanation must be on her
    // page.
    EXPECT_TRUE(tasks.contains(QStringLiteral("Пропущено. Правильный ответ:")));
    shown->window()->close();

    // A file that cannot be written: said, and nothing half-written left.
    testing::MessageBoxAnswerer answerer;
    // The folder «нет» does not exist, so the file cannot be opened. The answerer is made before
    // this call because the message box appears during it, and a box left unanswered would hold up
    // the test.
    EXPECT_FALSE(window.saveClassTable(out.filePath(QStringLiteral("нет/класс.csv"))));
    ASSERT_EQ(answerer.seen.size(), 1u);
    EXPECT_TRUE(answerer.seen[0].text.startsWith(QStringLiteral("Не удалось сохранить")));
}

TEST_F(ClassResults, TheTasksWindowOpensItAndStudentsSortByPercent)
{
    pressKey(Qt::Key_E, Qt::ControlModifier);
    // Looked up by the class's name as a string, as this file does not include the header of the
    // tasks window.
    auto* tasks = testing::findWindowOfClass("tochkomer::ExerciseWindow");
    ASSERT_NE(tasks, nullptr);
    QTest::mouseClick(&part<QPushButton>(*tasks, "ClassResults"), Qt::LeftButton);
    auto* window = testing::findWindow<ClassResultsWindow>();
    ASSERT_NE(window, nullptr) << "the tasks window's button opened nothing";
    EXPECT_TRUE(window->isVisible());
    read(*window, {classFolder()});
    auto& view = part<QTableView>(*window, "ClassTable");
    view.sortByColumn(ClassTableModel::Percent, Qt::DescendingOrder);
    // 101 is above any percentage, so the first row passes whatever it holds. Equal neighbours are
    // in order too, hence LE and not LT.
    int last = 101;
    for (int row = 0; row < view.model()->rowCount(); ++row) {
        // toInt() gives 0 for text with anything but a number in it, so the sign and the space
        // before it are removed first.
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
    // One run serves for all five files, as only the names matter to the order.
    const ExerciseSession run = runOf(17, 5);
    QMimeData files;
    QList<QUrl> urls;
    for (const char* name : {"Жукова Ия", "Ёлкина Яна", "егоров Иван", "Абрамов Лев", "Ермакова Ася"}) {
        const QString path = folder_.filePath(QString::fromUtf8(name) + QStringLiteral(".csv"));
        ASSERT_TRUE(writeFile(path, resultsCsv(name, run)));
        urls += QUrl::fromLocalFile(path);
    }
    files.setUrls(urls);
    // The events hold only a pointer to the mime data, so files must live until both have been
    // handled. In a real drag a window that does not accept the entering gets no drop, which is
    // why acceptance is checked as well.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &enter);
    EXPECT_TRUE(enter.isAccepted()) << "the window refuses files dragged onto it";
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QSignalSpy read(&window, &ClassResultsWindow::classRead);
    QApplication::sendEvent(&window, &drop);
    ASSERT_TRUE(read.wait(60'000)) << "the dropped files were never read";

    const QAbstractItemModel& table = *part<QTableView>(window, "ClassTable").model();
    // Case is ignored and Ё is taken together with Е, so three names begin alike and the second
    // letter decides: г in «егоров», л in «Ёлкина», р in «Ермакова». By code points Ёлкина would
    // come first and егоров last.
    const QStringList expected{QStringLiteral("Абрамов Лев"), QStringLiteral("егоров Иван"), QStringLiteral("Ёлкина Яна"),
                               QStringLiteral("Ермакова Ася"), QStringLiteral("Жукова Ия")};
    // Two lists, since the table may sort its rows by itself: one as the view shows them, the
    // other as the overview holds them, from which the files are saved.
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
                                     QStringLiteral("Баллы"), QStringLiteral("Процент"), QStringLiteral("Оценка"),
                                     QStringLiteral("Время"), QStringLiteral("Замечания")}));
}

// The reference points into the overview given, which must outlive it. An unknown name is reported
// as a failure and the first student is returned so that the test can run on; the class must
// therefore have at least one student.
const StudentResults& studentNamed(const ClassOverview& overview, const std::string& name)
{
    for (const StudentResults& student : overview.students)
        if (student.student == name)
            return student;
    ADD_FAILURE() << "no " << name << " in the class";
    return overview.students.front();
}

// The grade column, the saved table and the report follow the scale the teacher sets, and the
// scale is kept for the next time; the dialog keeps its thresholds in order.
TEST_F(ClassResults, TheGradeFollowsTheTeachersScaleEverywhereAndIsRemembered)
{
    ClassResultsWindow& window = openResults();
    read(window, {classFolder()});
    const QAbstractItemModel& table = *part<QTableView>(window, "ClassTable").model();
    // Works out each shown student's grade from the scale given and compares it with the cell. The
    // rows are matched by name, so the table's order does not matter. An ASSERT in here leaves
    // only the lambda, and the test goes on after it.
    const auto gradesShown = [&](const GradeScale& scale) {
        for (int row = 0; row < table.rowCount(); ++row) {
            const std::string name = cellText(table, row, ClassTableModel::Student).toStdString();
            const int grade = gradeOf(studentNamed(window.overview(), name), scale);
            // The scale gives 5, 4, 3 or otherwise 2, so anything lower would not be a grade and
            // the comparison of texts would mean nothing.
            ASSERT_GE(grade, 2) << name;
            EXPECT_EQ(cellText(table, row, ClassTableModel::Grade), QString::number(grade)) << name;
        }
    };
    EXPECT_EQ(window.overview().scale, GradeScale{}) << "the school's scale to begin with";
    gradesShown(GradeScale{});

    // The thresholds in the order five, four, three. They are well above what runs with every
    // third task skipped reach, so the new scale is put to the test on low grades too.
    const GradeScale strict{95, 90, 80};
    window.setGradeScale(strict);
    gradesShown(strict);
    EXPECT_EQ(rememberedGradeScale(), strict);
    EXPECT_TRUE(table.headerData(ClassTableModel::Grade, Qt::Horizontal, Qt::ToolTipRole)
                    .toString()
                    .contains(QStringLiteral("5 — от 95 %, 4 — от 90 %, 3 — от 80 %, иначе 2")));
    QTemporaryDir out;
    ASSERT_TRUE(window.saveClassTable(out.filePath(QStringLiteral("класс.csv"))));
    const QString csv = readFile(out.filePath(QStringLiteral("класс.csv")));
    // The heading has commas in it, so in the comma-separated file it stands in quotes. In the
    // semicolon file the same text goes without.
    EXPECT_TRUE(csv.contains(QStringLiteral("\"Оценка (5 — от 95 %, 4 — от 90 %, 3 — от 80 %, иначе 2)\""))) << csv.toStdString();
    // A reference into the overview's students. It is used before the next read(), which counts
    // the class again and may replace the list.
    const StudentResults& vera = studentNamed(window.overview(), "Сидорова Вера");
    // The per cent and the grade are neighbouring columns, and the commas at both ends make sure
    // that whole fields are compared: ",67,2," is not found inside ",167,25,".
    EXPECT_TRUE(csv.contains(QStringLiteral(",%1,%2,").arg(percentOf(vera.points(), vera.maxPoints())).arg(gradeOf(vera, strict))))
        << csv.toStdString();

    // More files read afterwards: the class counted again keeps the teacher's scale.
    const QString more = out.filePath(QStringLiteral("Орлова Ия.csv"));
    ASSERT_TRUE(writeFile(more, resultsCsv("Орлова Ия", runOf(9, 1))));
    read(window, {more});
    EXPECT_EQ(window.overview().scale, strict) << "the class counted again went back to the school's scale";
    ASSERT_TRUE(window.saveClassTable(out.filePath(QStringLiteral("класс 2.csv"))));
    EXPECT_TRUE(readFile(out.filePath(QStringLiteral("класс 2.csv"))).contains(QStringLiteral("\"Оценка (5 — от 95 %")))
        << "the table saved after more files were read";

    // The dialog: a threshold set below the next one's stays above it.
    GradeScaleDialog dialog(strict, &window);
    EXPECT_EQ(dialog.scale(), strict);
    // With the thresholds at 95, 90 and 80, asking for 50 stops at 91, one above the threshold for
    // a four. Asking for 99 in the lowest box stops at 89, one below it. The middle threshold
    // stays at 90 both times.
    part<QSpinBox>(dialog, "GradeFive").setValue(50);
    part<QSpinBox>(dialog, "GradeThree").setValue(99);
    const GradeScale set = dialog.scale();
    EXPECT_GT(set.five, set.four);
    EXPECT_GT(set.four, set.three);
    EXPECT_EQ(set.five, 91);
    EXPECT_EQ(set.three, 89);
    // The button is found by a word of its text, and scale() must then equal a default GradeScale,
    // which is the school's.
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->text().contains(QStringLiteral("Обычная")))
            button->click();
    EXPECT_EQ(dialog.scale(), GradeScale{}) << "«Обычная шкала» brings the school's back";

    // The scale is remembered beyond this window, and the test began by expecting the school's.
    // Setting it back keeps the strict one from reaching a later test or run.
    window.setGradeScale(GradeScale{});
    EXPECT_EQ(rememberedGradeScale(), GradeScale{});
}

// A student's page: each task's glyphs drawn as the tasks window draws them after the check,
// the dots its texts call ringed red and blue ringed so, and the file's points beside the
// re-check's.
TEST_F(ClassResults, AStudentsPageDrawsEachTasksGlyphsAndTheFilesPoints)
{
    // A run from the marking level: the first task with one dot missed and one too many.
    ExerciseSession session(17, 2);
    const Exercise marking = session.current();
    ASSERT_EQ(marking.kind, ExerciseKind::DifferingDots);
    ExerciseAnswer answer = rightAnswer(marking);
    // differing has a 1 for each dot in which the two words differ. The first 1 is a dot that
    // should be marked and the first 0 one that should not: for 0, 0, 1, ... extra is 0 and missed
    // is 2. Starting from the right answer and turning these two over gives exactly one fault of
    // each sort.
    const int missed = int(std::find(marking.differing.begin(), marking.differing.end(), 1) - marking.differing.begin());
    const int extra = int(std::find(marking.differing.begin(), marking.differing.end(), 0) - marking.differing.begin());
    answer.dots[missed] = 0;
    answer.dots[extra] = 1;
    session.answer(answer, 20);
    // The other tasks are answered right, so the marking task is the only one with a mistake in
    // it.
    while (!session.finished())
        session.answer(rightAnswer(session.current()), 12);
    const QString file = folder_.filePath(QStringLiteral("Орлова Ия, вариант 17.csv"));
    ASSERT_TRUE(writeFile(file, resultsCsv("Орлова Ия", session)));

    ClassResultsWindow& window = openResults();
    // Орлова's file lies in the same folder and is also named by itself, so its path is reached in
    // two ways. The search below takes the first entry with her name.
    read(window, {classFolder(), file});
    const auto& students = window.overview().students;
    const auto orlova = std::find_if(students.begin(), students.end(), [](const auto& s) { return s.student == "Орлова Ия"; });
    ASSERT_NE(orlova, students.end());
    // showStudent() takes the place in the overview's list, not a row of the table, so the
    // iterator is turned into an index.
    window.showStudent(int(orlova - students.begin()));
    auto* page = window.findChild<QDialog*>(QStringLiteral("StudentTasks"));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page));
    const QList<DotGridView*> grids = page->findChildren<DotGridView*>(QStringLiteral("StudentTaskGlyphs"));
    ASSERT_FALSE(grids.isEmpty()) << "the page shows no glyphs";

    // The marking task: the pair's words with the differing dots ringed red, and the answer's
    // grid with the missed dot ringed red and the extra one blue, as its explanation says.
    DotGridView& first = *grids.front();
    // Three grids stand side by side: 0 and 1 are the two words compared and 2 is the student's
    // answer.
    ASSERT_EQ(first.matrices().size(), 3u);
    EXPECT_EQ(first.matrices()[0].dots, marking.font[marking.digits[0]]);
    EXPECT_EQ(first.matrices()[0].marked, marking.differing);
    const DotGridView::Matrix& grid = first.matrices()[2];
    EXPECT_EQ(grid.dots, answer.dots);
    // A glyph with a single dot set. Comparing whole glyphs proves both that the right dot is
    // ringed and that no other one is. It is cleared before the extra dot is tried.
    Glyph only{};
    only[missed] = 1;
    EXPECT_EQ(grid.marked, only) << "the missed dot is not the one ringed red";
    only = {};
    only[extra] = 1;
    EXPECT_EQ(grid.changed, only) << "the extra dot is not the one ringed blue";
    const QImage drawn = first.grab().toImage();
    // The place of each dot inside the view, in the third grid, which has index 2. The grabbed
    // picture begins at the view's corner, so the same coordinates serve for both.
    const QRect missedDot = first.dotRect(2, missed), extraDot = first.dotRect(2, extra);
    EXPECT_TRUE(anyPixel(drawn, missedDot, Qt::red)) << "no red ring drawn round the missed dot";
    // The search for the blue ring is widened by 4 pixels on each side, as a ring may be drawn
    // outside its dot. The two checks for the wrong colour keep to the dot itself, so that a
    // neighbour's ring cannot spoil them.
    EXPECT_TRUE(anyPixel(drawn, extraDot.adjusted(-4, -4, 4, 4), Qt::blue)) << "no blue ring drawn round the extra dot";
    EXPECT_FALSE(anyPixel(drawn, missedDot, Qt::blue));
    EXPECT_FALSE(anyPixel(drawn, extraDot, Qt::red));
    const QString text = pageText(*page);
    // A dot named by its row and column, as its grid is numbered.
    const auto dotName = [](int dot) { return QStringLiteral("%1.%2").arg(dot / GlyphColumns + 1).arg(dot % GlyphColumns + 1); };
    EXPECT_TRUE(text.contains(QStringLiteral("Пропущена точка %1 (обведена красным)").arg(dotName(missed)))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Лишняя точка %1 (обведена синим)").arg(dotName(extra)))) << text.toStdString();

    // A decoding task: the received word first, the flipped dots ringed, each word's distance.
    const auto decoding = std::find_if(orlova->tasks.begin(), orlova->tasks.end(),
                                       [](const RecheckedTask& task) { return task.task.kind == ExerciseKind::Decoding; });
    ASSERT_NE(decoding, orlova->tasks.end());
    // The views don't say which task they belong to, so the decoding one is known by the caption
    // of its first grid. The check for an empty list must come before front().
    const auto decodingGrid = std::find_if(grids.begin(), grids.end(), [](const DotGridView* view) {
        return !view->matrices().empty() && view->matrices().front().caption == QStringLiteral("принято");
    });
    ASSERT_NE(decodingGrid, grids.end()) << "no decoding task's glyphs";
    const Exercise& received = decoding->task;
    // The received word, then one grid for each digit it could have been.
    ASSERT_EQ((*decodingGrid)->matrices().size(), 1 + received.digits.size());
    EXPECT_EQ((*decodingGrid)->matrices().front().dots, received.received);
    for (int dot = 0; dot < GlyphDots; ++dot)
        EXPECT_EQ((*decodingGrid)->matrices().front().marked[dot], received.received[dot] != received.font[received.sentDigit][dot])
            << "dot " << dot + 1;
    page->close();

    // Борис's raised points: the file's beside the re-check's, task by task and in all.
    const StudentResults& boris = studentNamed(window.overview(), "Петров Борис");
    // The first task whose points in the file differ from the re-check's: the skipped one edited
    // in classFolder(), with 2 in the file and 0 by the re-check.
    const auto raised = std::find_if(boris.tasks.begin(), boris.tasks.end(),
                                     [](const RecheckedTask& task) { return task.pointsInFile != task.verdict.points; });
    ASSERT_NE(raised, boris.tasks.end());
    // The distance from the vector's first element is the student's index. This holds only because
    // boris is a reference to the element itself and not to a copy.
    window.showStudent(int(&boris - window.overview().students.data()));
    QDialog* borisPage = nullptr;
    // The page closed above may still be a child of the window, as a closed dialog is not
    // necessarily destroyed at once, so the visible one is picked.
    for (QDialog* each : window.findChildren<QDialog*>(QStringLiteral("StudentTasks")))
        if (each->isVisible())
            borisPage = each;
    ASSERT_NE(borisPage, nullptr);
    const QString borisText = pageText(*borisPage);
    EXPECT_TRUE(borisText.contains(QStringLiteral("Баллы: %1 из 2 по перепроверке, в файле — %2.")
                                       .arg(raised->verdict.points)
                                       .arg(raised->pointsInFile)))
        << borisText.toStdString();
    EXPECT_TRUE(borisText.contains(
        QStringLiteral("в файле записано %1 из %2").arg(boris.totalPointsInFile).arg(boris.totalOutOfInFile)))
        << borisText.toStdString();
    borisPage->close();
}

// The report's text on the report's pages, laid out as it comes, with no row kept whole.
void layOutUnguarded(QTextDocument& document, QPdfWriter& pdf, const ClassOverview& overview, QDate date)
{
    // Margins of 15 mm leave 180 by 267 mm of an A4 page. The layout is set before pdf.width() and
    // pdf.height() are read, because they follow from it.
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                                  QPageLayout::Millimeter));
    // Text is measured in the PDF's resolution and not the screen's, so the page size in the PDF's
    // own dots fits the fonts. The document keeps a pointer to the writer, so the writer must
    // outlive it; the callers declare it first for that reason.
    document.documentLayout()->setPaintDevice(&pdf);
    document.setPageSize(QSizeF(pdf.width(), pdf.height()));
    document.setHtml(classReportHtml(overview, date));
}

// A report of a long class with names of one to three lines: unguarded, a row of its table runs
// onto the next page; laid out, none does, and every student is in it.
TEST_F(ClassResults, NoRowOfTheReportBreaksAcrossPages)
{
    std::vector<StudentResults> students;
    for (int i = 0; i < 160; ++i) {
        StudentResults student;
        student.student = "Ученик " + std::to_string(i);
        // i % 4 * 4 is (i % 4) * 4, so the names get 0, 4, 8 or 12 long words in turn: student 3
        // gets 12, student 4 none. Rows of unequal height make it all but certain that some page
        // ends inside one.
        for (int words = 0; words < i % 4 * 4; ++words)
            student.student += " Константинопольская-Старобогатырская";
        student.file = std::to_string(i) + ".csv";
        // Variants run from 1 to 40 and then start again, so student 40 has variant 1 like student
        // 0.
        student.variant = 1 + i % 40;
        students.push_back(student);
    }
    const ClassOverview overview = classOverview(students, {});
    const QDate date(2027, 1, 3);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // Nothing is printed here: the writer only gives the layout its page size and resolution, and
    // the buffer is there because it needs a device.
    QPdfWriter pdf(&buffer);
    QTextDocument unguarded;
    layOutUnguarded(unguarded, pdf, overview, date);
    // A check of the test itself. If these names broke no row even without the guard, the check of
    // the real report would prove nothing.
    EXPECT_TRUE(firstBrokenRow(unguarded).has_value()) << "the test's class breaks no row even when nothing guards it";

    QTextDocument report;
    layOutClassReport(report, pdf, overview, date);
    const std::optional<BrokenRow> broken = firstBrokenRow(report);
    // The message reads the optional's members, which is allowed only when it holds a value.
    // GoogleTest evaluates the message only when the check fails, and it fails just when there is
    // one.
    EXPECT_FALSE(broken.has_value()) << "table " << broken->table << ", row " << broken->row << " broken";
    EXPECT_GT(report.pageCount(), 4);
    const QString text = report.toPlainText();
    for (const StudentResults& student : overview.students)
        EXPECT_EQ(text.count(QString::fromStdString(student.student + "\n")), 1)
            << student.student;
}

// Rows are moved to the next page only where they would break: the laid-out report of a long
// class has few pages more than its text would fill with no guard (a page loses less than a row
// and the heading row repeated, of some thirty rows: under a tenth; the table by kind may start a
// page), and a small class's is no longer at all.
TEST_F(ClassResults, TheReportsPagesAreFilledAndASmallClassNeedsNoMore)
{
    // Names of one line or two: a page holds tens of rows.
    const auto classOf = [](int size) {
        std::vector<StudentResults> students;
        for (int i = 0; i < size; ++i) {
            StudentResults student;
            student.student = "Ученик " + std::to_string(i);
            // 0, 1 or 2 long words in turn.
            for (int words = 0; words < i % 3; ++words)
                student.student += " Константинопольская-Старобогатырская";
            student.file = std::to_string(i) + ".csv";
            student.variant = 1 + i % 40;
            students.push_back(student);
        }
        return classOverview(students, {});
    };
    // Three students have no row at a page's end, so the guard must cost nothing. Four hundred
    // fill many pages and show what it costs in a long table.
    for (const int size : {3, 400}) {
        SCOPED_TRACE(std::to_string(size) + " students");
        const ClassOverview overview = classOf(size);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        QTextDocument unguarded;
        layOutUnguarded(unguarded, pdf, overview, QDate(2027, 1, 3));
        QTextDocument report;
        layOutClassReport(report, pdf, overview, QDate(2027, 1, 3));
        if (size == 3)
            EXPECT_EQ(report.pageCount(), unguarded.pageCount()) << "a class that breaks no row got pages of its own";
        else
            EXPECT_LE(report.pageCount(), unguarded.pageCount() * 11 / 10 + 1) << "pages left part empty";
        EXPECT_FALSE(firstBrokenRow(report).has_value());
    }
}

// The report's table by kind: each kind's row with its own counts, in the table's order.
TEST_F(ClassResults, TheReportsTableByKindHasEachKindsCounts)
{
    ClassOverview overview;
    for (int kind = 0; kind < KindCount; ++kind)
        overview.byKind[std::size_t(kind)] = {kind + 10, kind + 20, kind + 30, kind + 40};
    QTextDocument report;
    report.setHtml(classReportHtml(overview, QDate(2027, 1, 3)));
    QTextTable* kinds = nullptr;
    // A table is a kind of frame in a QTextDocument, so the tables are picked out by a cast that
    // gives null for other frames. The one wanted is known by the text of its first heading.
    for (QTextFrame* frame : report.rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame); table && table->cellAt(0, 0).firstCursorPosition().block().text() == QStringLiteral("Вид задания"))
            kinds = table;
    ASSERT_NE(kinds, nullptr) << "no table by kind in the report";
    // Each part under its heading, in turn.
    const QString text = report.toPlainText();
    // Each heading is searched for from where the last one was found, so they must come in this
    // order. A missing one gives -1, which fails the check, and std::max keeps the place for the
    // next search.
    qsizetype at = 0;
    for (const QString heading : {QStringLiteral("Итоги класса"), QStringLiteral("Ученики"), QStringLiteral("По видам заданий"),
                                  QStringLiteral("Прочитанные файлы")}) {
        const qsizetype found = text.indexOf(heading + u'\n', at);
        EXPECT_GE(found, at) << "no heading «" << heading.toStdString() << "» where it belongs";
        at = std::max(at, found);
    }
    ASSERT_EQ(kinds->rows(), KindCount + 1);
    ASSERT_EQ(kinds->columns(), 1 + TaskOutcomeCount);
    for (int kind = 0; kind < KindCount; ++kind) {
        // ExerciseKind counts from 1, byKind from 0 and the table's rows from 0 with the headings
        // first. So kind 0 here is ExerciseKind(1), in row 1.
        SCOPED_TRACE(kindTitle(ExerciseKind(kind + 1)));
        EXPECT_EQ(kinds->cellAt(kind + 1, 0).firstCursorPosition().block().text().toStdString(), kindTitle(ExerciseKind(kind + 1)));
        for (int outcome = 0; outcome < TaskOutcomeCount; ++outcome)
            EXPECT_EQ(kinds->cellAt(kind + 1, outcome + 1).firstCursorPosition().block().text(),
                      QString::number(overview.byKind[std::size_t(kind)][std::size_t(outcome)]))
                << taskOutcomeName(TaskOutcome(outcome));
    }
}

// An exam's student in the report's class table: under «К17», as the card and the window name the
// variant, not under the training's 17.
TEST_F(ClassResults, TheReportNamesAnExamsVariantWithTheLetter)
{
    // Both have variant 17 and differ only in the setting, so the letter can come from nothing
    // else. The training student keeps the default setting.
    StudentResults exam, training;
    exam.student = "Иванова Анна";
    exam.variant = 17;
    exam.setting = TaskSetting::Exam;
    training.student = "Петров Борис";
    training.variant = 17;
    QTextDocument report;
    report.setHtml(classReportHtml(classOverview({exam, training}, {}), QDate(2027, 1, 3)));
    QStringList rows;
    for (QTextFrame* frame : report.rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame); table && table->cellAt(0, 0).firstCursorPosition().block().text() == QStringLiteral("Ученик"))
            for (int row = 1; row < table->rows(); ++row)
                rows += table->cellAt(row, 0).firstCursorPosition().block().text() + u' ' +
                        table->cellAt(row, 1).firstCursorPosition().block().text();
    EXPECT_EQ(rows, (QStringList{QStringLiteral("Иванова Анна К17"), QStringLiteral("Петров Борис 17")}));
}

// Students at 100 %, about two thirds and 0 %: sorted by percent they stand as the numbers do
// (as text, "67 %" would come before "100 %"), and Return on a row of the sorted table shows
// the tasks of the student on that row, not of the one the unsorted table had there.
TEST_F(ClassResults, SortedByPercentTheRowsGoByNumberAndReturnShowsThatRowsStudent)
{
    // Here i counts from 1, so skipEvery = 3 skips the third, the sixth and so on, and 1 skips
    // all. The test for a value above 0 comes first, because i % 0 is undefined.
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
    // The names are chosen so that the alphabetical order is the reverse of the order by falling
    // percent. The first and the last row thus belong to different students before and after
    // sorting.
    QStringList paths;
    for (const auto& student : students) {
        paths += folder_.filePath(QString::fromUtf8(student.name) + QStringLiteral(".csv"));
        ASSERT_TRUE(writeFile(paths.back(), resultsCsv(student.name, run(student.skipEvery))));
    }
    ClassResultsWindow& window = openResults();
    read(window, paths);
    auto& view = part<QTableView>(window, "ClassTable");
    ASSERT_EQ(view.model()->rowCount(), 3);
    // Sorted as a teacher sorts it: a click on the heading, and again for the other way round.
    QHeaderView& header = *view.horizontalHeader();
    // The middle of the heading, in the coordinates of the header's viewport, which is the widget
    // that takes the mouse clicks.
    const QPoint percentHeading(header.sectionViewportPosition(ClassTableModel::Percent) + header.sectionSize(ClassTableModel::Percent) / 2,
                                header.height() / 2);
    QTest::mouseClick(header.viewport(), Qt::LeftButton, Qt::NoModifier, percentHeading);
    // The first click may sort either way. A second one on the same heading turns the order round,
    // so the highest percent ends up on top in both cases.
    if (header.sortIndicatorOrder() != Qt::DescendingOrder)
        QTest::mouseClick(header.viewport(), Qt::LeftButton, Qt::NoModifier, percentHeading);
    EXPECT_EQ(header.sortIndicatorSection(), int(ClassTableModel::Percent)) << "a click on «Процент» did not sort by it";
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
        // The index comes from the view's own model, so row 0 is the student shown on top after
        // sorting.
        view.setCurrentIndex(view.model()->index(row, ClassTableModel::Percent));
        QTest::keyClick(&view, Qt::Key_Return);
        auto* shown = window.findChild<QDialog*>(QStringLiteral("StudentTasks"));
        ASSERT_NE(shown, nullptr) << "Return on a student showed nothing";
        EXPECT_EQ(shown->windowTitle(), QStringLiteral("Задания ученика — ") + name);
        // The title names the student, and the text shows whether the tasks are really theirs: the
        // one who skipped everything is the only one with no «Верно.» on the page.
        const bool allSkipped = name == QStringLiteral("Алексеев Ян");
        EXPECT_EQ(pageText(*shown).contains(QStringLiteral("Верно.")), !allSkipped) << "another student's tasks";
        shown->close();
        // A deletion that close() leaves for the event loop is carried out here and now. Were the
        // closed page still a child of the window, findChild() could return it in the next turn in
        // place of the new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace
} // namespace tochkomer
