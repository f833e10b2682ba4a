// SPDX-License-Identifier: GPL-3.0-or-later
// How the class window reads: on a thread of its own while the program goes on answering, with
// progress and a stop; only new and changed files; a watched folder's files as they arrive,
// each once whole; and files and folders that cannot be read, with the reason.
#include "support/code_lab_fixture.h"

#include "class_results/class_results_window.h"
#include "engine/tasks/exercise_results.h"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QChartView>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProgressBar>
#include <QSaveFile>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>

#include <unistd.h>

namespace tochkomer {
namespace {

std::string resultsOf(const std::string& student, int variant)
{
    ExerciseSession session(variant, FirstLevel);
    for (int i = 0; !session.finished(); ++i)
        session.answer(rightAnswer(session.current()), 10);
    return resultsCsv(student, session);
}

bool writeFile(const QString& path, const std::string& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.data(), qint64(text.size())) == qint64(text.size());
}

// Written whole under another name and renamed, as a program saving with care does.
bool saveFile(const QString& path, const std::string& text)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.data(), qint64(text.size())) == qint64(text.size()) &&
           file.commit();
}

class ReadingAClass : public testing::CodeLab {
protected:
    ClassResultsWindow& openResults()
    {
        pressKey(Qt::Key_I, Qt::ControlModifier);
        auto* window = testing::findWindow<ClassResultsWindow>();
        EXPECT_NE(window, nullptr) << "Ctrl+I opened no class results window";
        return *window;
    }

    static void read(ClassResultsWindow& window, const QStringList& paths)
    {
        QSignalSpy read(&window, &ClassResultsWindow::classRead);
        window.openPaths(paths);
        EXPECT_TRUE(!read.isEmpty() || read.wait(120'000)) << "the class was never counted";
    }

    static QStringList students(const ClassResultsWindow& window)
    {
        QStringList names;
        for (const StudentResults& student : window.overview().students)
            names += QString::fromStdString(student.student);
        return names;
    }

    static QString unread(const ClassResultsWindow& window)
    {
        QStringList faults;
        for (const UnreadFile& file : window.overview().unread)
            faults += QString::fromStdString(file.file + ": " + file.fault.fault);
        return faults.join(u'\n');
    }

    // Waits, the program running, until `done` holds or `ms` pass.
    template <class Done>
    static bool waitFor(Done done, int ms)
    {
        QElapsedTimer clock;
        clock.start();
        while (!done() && clock.elapsed() < ms)
            QTest::qWait(20);
        return done();
    }

    QTemporaryDir folder_;
};

// Ten thousand files: opening them returns at once, and the main window's timer goes on ticking
// while they are read, with the progress bar counting the files read of all; then the whole class
// is there. (How long the window's thread may pause meanwhile is a figure of the benchmarks.)
TEST_F(ReadingAClass, WhileALargeClassIsReadTheProgramAnswersAndShowsProgress)
{
    constexpr int Files = 10'000;
    const std::string run = resultsOf("Ученик", 17);
    for (int i = 0; i < Files; ++i)
        ASSERT_TRUE(writeFile(folder_.filePath(QStringLiteral("ученик %1.csv").arg(i)), run));
    ClassResultsWindow& window = openResults();
    auto& progress = part<QProgressBar>(window, "ReadingProgress");

    QSignalSpy read(&window, &ClassResultsWindow::classRead);
    QSignalSpy moved(&progress, &QProgressBar::valueChanged);
    int ticks = 0, progressSeen = 0, furthest = 0;
    QTimer tick;
    tick.setInterval(10);
    QObject::connect(&tick, &QTimer::timeout, &Form1, [&] {
        ++ticks;
        if (progress.isVisible() && progress.value() > 0 && progress.value() < progress.maximum()) {
            ++progressSeen;
            furthest = std::max(furthest, progress.value());
        }
    });
    tick.start();
    window.openPaths({folder_.path()});
    EXPECT_TRUE(read.isEmpty()) << "the class was read before opening it returned: on the window's thread";
    ASSERT_TRUE(!read.isEmpty() || read.wait(300'000)) << "the class was never counted";
    tick.stop();

    EXPECT_GT(ticks, 0) << "the timer never ticked while the class was read: was the window's thread busy?";
    EXPECT_GT(progressSeen, 0) << "no progress shown part-way";
    EXPECT_GT(furthest, Files / 2) << "the bar stopped moving early: its furthest part-way was " << furthest;
    // A few updates a second, not one a file: each is a queued call the window's thread must answer.
    EXPECT_LT(moved.size(), Files / 4) << "the bar was moved " << moved.size() << " times for " << Files << " files";
    EXPECT_EQ(progress.maximum(), Files);
    EXPECT_FALSE(progress.isVisible()) << "the progress bar stays after the reading";
    EXPECT_EQ(int(window.overview().students.size()), Files);
}

// The PDF report of a large class is laid out and written off the window's thread: asking for it
// returns at once, and the timer ticks until it is written.
TEST_F(ReadingAClass, WhileTheReportIsWrittenTheProgramAnswers)
{
    constexpr int Files = 2000;
    const std::string run = resultsOf("Ученик", 17);
    for (int i = 0; i < Files; ++i)
        ASSERT_TRUE(writeFile(folder_.filePath(QStringLiteral("ученик %1.csv").arg(i)), run));
    ClassResultsWindow& window = openResults();
    read(window, {folder_.path()});
    QTemporaryDir out;
    QSignalSpy written(&window, &ClassResultsWindow::reportWritten);
    int ticks = 0;
    QTimer tick;
    tick.setInterval(10);
    QObject::connect(&tick, &QTimer::timeout, &Form1, [&] { ++ticks; });
    tick.start();
    window.saveReport(out.filePath(QStringLiteral("отчёт.pdf")));
    EXPECT_TRUE(written.isEmpty()) << "the report was written before asking for it returned: on the window's thread";
    EXPECT_FALSE(part<QPushButton>(window, "SaveReport").isEnabled()) << "a second report could be asked for meanwhile";
    ASSERT_TRUE(!written.isEmpty() || written.wait(300'000)) << "the report was never written";
    tick.stop();
    EXPECT_EQ(written.front().at(1).toString(), QString());
    EXPECT_GT(ticks, 0) << "the timer never ticked while the report was written";
    EXPECT_GT(QFileInfo(out.filePath(QStringLiteral("отчёт.pdf"))).size(), 10'000);
    EXPECT_TRUE(part<QPushButton>(window, "SaveReport").isEnabled());
}

TEST_F(ReadingAClass, StopEndsTheReadingAndKeepsWhatWasRead)
{
    constexpr int Files = 3000;
    const std::string run = resultsOf("Ученик", 17);
    for (int i = 0; i < Files; ++i)
        ASSERT_TRUE(writeFile(folder_.filePath(QStringLiteral("ученик %1.csv").arg(i)), run));
    ClassResultsWindow& window = openResults();
    QSignalSpy read(&window, &ClassResultsWindow::classRead);
    window.openPaths({folder_.path()});
    auto& progress = part<QProgressBar>(window, "ReadingProgress");
    ASSERT_TRUE(waitFor([&] { return progress.value() > 0; }, 60'000)) << "no progress shown";
    auto& stop = part<QPushButton>(window, "StopReading");
    ASSERT_TRUE(stop.isVisible()) << "no «Остановить» while reading";
    QTest::mouseClick(&stop, Qt::LeftButton);
    ASSERT_TRUE(read.wait(60'000));
    const int kept = int(window.overview().students.size());
    EXPECT_GT(kept, 0);
    EXPECT_LT(kept, Files) << "the stop came too late or did nothing";
    EXPECT_TRUE(part<QLabel>(window, "ClassSummary").text().startsWith(QStringLiteral("Чтение остановлено: прочитано %1 из %2").arg(kept).arg(Files)))
        << part<QLabel>(window, "ClassSummary").text().toStdString();
    EXPECT_FALSE(stop.isVisible());

    // Opened again, only the files not yet read are read.
    QSignalSpy progressed(&window, &ClassResultsWindow::classRead);
    read.clear();
    window.openPaths({folder_.path()});
    ASSERT_TRUE(read.wait(120'000));
    EXPECT_EQ(progress.maximum(), Files - kept) << "files already read were read again";
    EXPECT_EQ(int(window.overview().students.size()), Files);
}

// A file already read and not changed since is not read again when more files come: here its
// bytes are replaced behind the window's back, its size and time kept, and it still counts as
// before. A file whose time changed is read again.
TEST_F(ReadingAClass, MoreFilesDoNotReadTheOthersAgain)
{
    const QString anna = folder_.filePath(QStringLiteral("анна.csv"));
    const std::string annaRun = resultsOf("Иванова Анна", 17);
    ASSERT_TRUE(writeFile(anna, annaRun));
    ClassResultsWindow& window = openResults();
    read(window, {anna});
    ASSERT_EQ(students(window), QStringList{QStringLiteral("Иванова Анна")});

    const QDateTime written = QFileInfo(anna).lastModified();
    ASSERT_TRUE(writeFile(anna, std::string(annaRun.size(), 'x')));
    {
        QFile file(anna);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.setFileTime(written, QFileDevice::FileModificationTime));
    }
    const QString boris = folder_.filePath(QStringLiteral("борис.csv"));
    ASSERT_TRUE(writeFile(boris, resultsOf("Петров Борис", 5)));
    read(window, {folder_.path()});
    EXPECT_EQ(students(window), (QStringList{QStringLiteral("Иванова Анна"), QStringLiteral("Петров Борис")}))
        << "unread: " << unread(window).toStdString();

    {
        QFile file(anna);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.setFileTime(written.addSecs(5), QFileDevice::FileModificationTime));
    }
    read(window, {folder_.path()});
    EXPECT_EQ(students(window), QStringList{QStringLiteral("Петров Борис")});
    EXPECT_TRUE(unread(window).contains(QStringLiteral("анна.csv: "))) << unread(window).toStdString();
}

// A watched folder: a file copied in and a file rewritten in it are read and said; a file
// being written bit by bit is neither read nor called broken until it is whole.
TEST_F(ReadingAClass, AWatchedFolderTakesFilesAsTheyArriveEachOnceWhole)
{
    ClassResultsWindow& window = openResults();
    auto& watch = part<QPushButton>(window, "WatchFolder");
    EXPECT_EQ(watch.text().remove(u'&'), QStringLiteral("Следить за папкой…"));
    window.watchFolder(folder_.path());
    auto& status = part<QLabel>(window, "ReadingStatus");
    EXPECT_TRUE(status.isVisible());
    EXPECT_TRUE(part<QPushButton>(window, "StopWatching").isVisible());
    EXPECT_LE(window.minimumSizeHint().width(), 1024) << "while watching, the window is wider than a netbook's screen";

    ASSERT_TRUE(saveFile(folder_.filePath(QStringLiteral("анна.csv")), resultsOf("Иванова Анна", 17)));
    ASSERT_TRUE(waitFor([&] { return students(window).contains(QStringLiteral("Иванова Анна")); }, 20'000))
        << "a file copied into the watched folder was not taken";
    EXPECT_TRUE(status.text().contains(QStringLiteral("Добавлено: анна.csv"))) << status.text().toStdString();

    // Rewritten in place, as a plain save does: no rename for the folder to tell of.
    ASSERT_TRUE(writeFile(folder_.filePath(QStringLiteral("анна.csv")), resultsOf("Иванова Анна", 18)));
    ASSERT_TRUE(waitFor([&] { return !window.overview().students.empty() && window.overview().students[0].variant == 18; }, 20'000))
        << "a file rewritten in the watched folder was not read again";
    EXPECT_TRUE(status.text().contains(QStringLiteral("Прочитано заново: анна.csv"))) << status.text().toStdString();

    const std::string boris = resultsOf("Петров Борис", 5);
    const QString borisFile = folder_.filePath(QStringLiteral("борис.csv"));
    QFile growing(borisFile);
    ASSERT_TRUE(growing.open(QIODevice::WriteOnly));
    const std::size_t step = boris.size() / 8;
    for (std::size_t at = 0; at + step < boris.size(); at += step) {
        ASSERT_EQ(growing.write(boris.data() + at, qint64(step)), qint64(step));
        growing.flush();
        QTest::qWait(150);
        EXPECT_FALSE(students(window).contains(QStringLiteral("Петров Борис"))) << "read before it was whole";
        EXPECT_FALSE(unread(window).contains(QStringLiteral("борис.csv"))) << "called broken while still written: "
                                                                             << unread(window).toStdString();
    }
    const std::size_t written = boris.size() / step * step - (boris.size() % step == 0 ? step : 0);
    growing.write(boris.data() + written, qint64(boris.size() - written));
    growing.close();
    ASSERT_TRUE(waitFor([&] { return students(window).contains(QStringLiteral("Петров Борис")); }, 20'000))
        << "the file once whole was not taken; unread: " << unread(window).toStdString();
    EXPECT_TRUE(unread(window).isEmpty()) << unread(window).toStdString();

    // A whole class found at once: a few named, the rest counted, on one line.
    window.watchFolder({});
    for (int i = 0; i < 12; ++i)
        ASSERT_TRUE(saveFile(folder_.filePath(QStringLiteral("ученик %1.csv").arg(i, 2, 10, QLatin1Char('0'))),
                             resultsOf("Ученик " + std::to_string(i), 30 + i)));
    window.watchFolder(folder_.path());
    ASSERT_TRUE(waitFor([&] { return window.overview().students.size() == 14; }, 20'000));
    EXPECT_TRUE(status.text().contains(QStringLiteral("Добавлено: ученик 00.csv, ученик 01.csv, ученик 02.csv, "
                                                      "ученик 03.csv, ученик 04.csv и ещё 7.")))
        << status.text().toStdString();

    QTest::mouseClick(&part<QPushButton>(window, "StopWatching"), Qt::LeftButton);
    EXPECT_FALSE(status.isVisible());
    EXPECT_TRUE(watch.isVisible());
    EXPECT_EQ(window.watchedFolder(), QString());
}

// While a folder is watched, a look that finds no results file new or changed (another file
// saved there, or the share looked at again) leaves the class as it was: the teacher's place in
// the table stays where it was.
TEST_F(ReadingAClass, AWatchedFolderWithNothingNewKeepsTheTableAsItWas)
{
    ClassResultsWindow& window = openResults();
    ASSERT_TRUE(saveFile(folder_.filePath(QStringLiteral("анна.csv")), resultsOf("Иванова Анна", 17)));
    ASSERT_TRUE(saveFile(folder_.filePath(QStringLiteral("борис.csv")), resultsOf("Петров Борис", 5)));
    window.watchFolder(folder_.path());
    ASSERT_TRUE(waitFor([&] { return window.overview().students.size() == 2; }, 20'000)) << "the watched folder was not read";
    auto& table = part<QTableView>(window, "ClassTable");
    table.setCurrentIndex(table.model()->index(1, 0));
    QSignalSpy reset(table.model(), &QAbstractItemModel::modelReset);
    QSignalSpy looked(&window, &ClassResultsWindow::classRead);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(writeFile(folder_.filePath(QStringLiteral("заметки %1.txt").arg(i)), "не результаты"));
    ASSERT_TRUE(waitFor([&] { return looked.size() >= 2; }, 20'000)) << "the folder was not looked at again";
    EXPECT_EQ(reset.size(), 0) << "the class was counted again with nothing new";
    EXPECT_EQ(table.currentIndex().row(), 1) << "the teacher's place in the table was lost";
    const QString status = part<QLabel>(window, "ReadingStatus").text();
    EXPECT_TRUE(status.contains(QStringLiteral("Добавлено: анна.csv, борис.csv."))) << "what arrived is no longer said: " << status.toStdString();

    // A quiet folder is looked at every few seconds, not many times a second: a network share
    // is not kept busy.
    QTest::qWait(1000);
    looked.clear();
    QTest::qWait(2000);
    EXPECT_LE(looked.size(), 1) << "a quiet folder looked at " << looked.size() << " times in 2 s";
    window.watchFolder({});
}

// A results file is read by what it holds, whatever its name ends with: a file saved as .txt and
// opened by itself is a student's, not a folder that is not one.
TEST_F(ReadingAClass, AResultsFileNamedOtherwiseIsReadWhenOpenedByItself)
{
    const QString file = folder_.filePath(QStringLiteral("Иванова Анна.txt"));
    ASSERT_TRUE(writeFile(file, resultsOf("Иванова Анна", 17)));
    ClassResultsWindow& window = openResults();
    read(window, {file});
    EXPECT_EQ(students(window), QStringList{QStringLiteral("Иванова Анна")}) << "unread: " << unread(window).toStdString();
}

// What cannot be read is listed with the reason, not shown as an empty class.
TEST_F(ReadingAClass, FoldersAndFilesThatCannotBeReadSayWhy)
{
    ClassResultsWindow& window = openResults();
    const QString gone = folder_.filePath(QStringLiteral("5 Б"));
    const QString goneFile = folder_.filePath(QStringLiteral("ушёл.csv"));
    const QString notAFolder = folder_.filePath(QStringLiteral("список.txt"));
    ASSERT_TRUE(writeFile(notAFolder, "не папка"));
    read(window, {gone, goneFile});
    EXPECT_TRUE(unread(window).contains(QStringLiteral("5 Б: папка недоступна: её нет"))) << unread(window).toStdString();
    EXPECT_TRUE(unread(window).contains(QStringLiteral("ушёл.csv: файл исчез"))) << unread(window).toStdString();
    EXPECT_TRUE(part<QTabWidget>(window, "ClassTabs").tabText(3).contains(QStringLiteral("(2)")))
        << part<QTabWidget>(window, "ClassTabs").tabText(3).toStdString();
    // A folder or a file missing is missing whole: no line of it is named.
    const QAbstractItemModel& unreadTable = *part<QTableView>(window, "UnreadTable").model();
    ASSERT_EQ(unreadTable.rowCount(), 2);
    for (int row = 0; row < unreadTable.rowCount(); ++row)
        EXPECT_EQ(unreadTable.index(row, 1).data().toString(), QStringLiteral("—")) << unreadTable.index(row, 0).data().toString().toStdString();

    // A file far too large for a run's results (a whole spreadsheet saved by mistake) says so.
    const QString huge = folder_.filePath(QStringLiteral("журнал.csv"));
    ASSERT_TRUE(writeFile(huge, std::string(5 << 20, ',')));
    read(window, {huge});
    EXPECT_TRUE(unread(window).contains(QStringLiteral("журнал.csv: слишком большой для файла результатов"))) << unread(window).toStdString();

    // The folder made after all: it is read, and no longer listed.
    ASSERT_TRUE(QDir().mkpath(gone));
    ASSERT_TRUE(writeFile(QDir(gone).filePath(QStringLiteral("анна.csv")), resultsOf("Иванова Анна", 17)));
    read(window, {gone});
    EXPECT_EQ(students(window), QStringList{QStringLiteral("Иванова Анна")});
    EXPECT_FALSE(unread(window).contains(QStringLiteral("5 Б"))) << unread(window).toStdString();

    QSignalSpy counted(&window, &ClassResultsWindow::classRead);
    window.watchFolder(notAFolder);
    ASSERT_TRUE(counted.wait(20'000));
    EXPECT_TRUE(unread(window).contains(QStringLiteral("список.txt: это файл, а не папка"))) << unread(window).toStdString();
    window.watchFolder({});
}

TEST_F(ReadingAClass, AFileWithoutTheRightToReadItSaysSo)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "run as root, which may read any file";
    const QString locked = folder_.filePath(QStringLiteral("анна.csv"));
    ASSERT_TRUE(writeFile(locked, resultsOf("Иванова Анна", 17)));
    ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::WriteOwner));
    const QString closed = folder_.filePath(QStringLiteral("закрытая"));
    ASSERT_TRUE(QDir().mkpath(closed));
    ASSERT_TRUE(QFile::setPermissions(closed, QFileDevice::WriteOwner));
    // Its names may be listed but none of its files opened.
    const QString shut = folder_.filePath(QStringLiteral("без входа"));
    ASSERT_TRUE(QDir().mkpath(shut));
    ASSERT_TRUE(writeFile(QDir(shut).filePath(QStringLiteral("борис.csv")), resultsOf("Петров Борис", 5)));
    ASSERT_TRUE(QFile::setPermissions(shut, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    ClassResultsWindow& window = openResults();
    read(window, {locked, closed, shut});
    EXPECT_TRUE(unread(window).contains(QStringLiteral("анна.csv: нет прав на чтение"))) << unread(window).toStdString();
    EXPECT_TRUE(unread(window).contains(QStringLiteral("закрытая: папка недоступна: нет прав на чтение")))
        << unread(window).toStdString();
    EXPECT_TRUE(unread(window).contains(QStringLiteral("без входа: папка недоступна: нет прав на чтение")))
        << unread(window).toStdString();
    QFile::setPermissions(closed, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile::setPermissions(shut, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

} // namespace
} // namespace tochkomer
