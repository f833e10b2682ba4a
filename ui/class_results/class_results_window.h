// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "class_results/class_reader.h"
#include "class_results/class_table_model.h"
#include "desktop/button_mnemonics.h"
#include "desktop/live_label.h"

#include "modules/table_files.h"

#include <QChartView>
#include <QFileSystemWatcher>
#include <QProgressBar>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QThread>
#include <QTimer>
#include <QWidget>

namespace tochkomer {

// "Итоги класса": the students' results files, each task made afresh from its variant and its
// answer checked again; the class a student a row, the tasks by kind as a table and a chart,
// the hardest tasks and the files that could not be read; the tables as CSV and the whole as a
// PDF report. The files are read on a thread of their own, with progress and a way to stop; a
// file already read is read again only when it has changed. A watched folder's files are added
// as they arrive, each once it is whole.
class ClassResultsWindow final : public QWidget {
    Q_OBJECT

public:
    explicit ClassResultsWindow(QWidget* parent = nullptr);
    ~ClassResultsWindow() override;

    // Starts reading these files, and every .csv file in these folders; a file read again
    // replaces what it said before. classRead() tells when the class is counted again.
    void openPaths(const QStringList& paths);
    // Follows the folder: each .csv file that arrives in it or changes is read once it has
    // stopped growing; an empty path stops following.
    void watchFolder(const QString& folder);
    QString watchedFolder() const { return watched_; }
    const ClassOverview& overview() const { return *overview_; }
    // The grades of the table, the saved table and the report go by this scale from now on, and
    // the next opening of the window starts with it.
    void setGradeScale(const GradeScale& scale);
    // One student's tasks, checked again, as a text with an explanation of each.
    void showStudent(int row);

    // Each says what went wrong in a message box; true on success. The class table's workbook
    // holds every tab, a sheet each.
    bool saveClassTable(const QString& path, TableFormat format = TableFormat::Csv);
    bool saveByKind(const QString& path, TableFormat format = TableFormat::Csv);
    // Writes the report on a thread of its own; reportWritten() tells how it went.
    void saveReport(const QString& path);

    QSize sizeHint() const override;

signals:
    // The files asked for so far are all read (or the reading stopped) and the class counted.
    void classRead();
    void reportWritten(const QString& path, const QString& error);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void buildTabs();
    void startReader();
    void stopReading();
    void showProgress(int done, int total);
    void takeReading(int request, const ClassReading& reading);
    void lookAtWatchedFolder();
    void showOverview();
    void chooseFiles();
    void chooseFolder();
    void chooseWatchedFolder();
    void chooseClassTableFile();
    void chooseByKindFile();
    void chooseReportFile();
    void chooseGradeScale();
    QString saveFileName(const QString& title, const QString& name, const QString& filter);
    bool write(const QString& path, TableFormat format, const std::string& csv, const std::vector<PlainTable>& tables);
    void complain(const QString& text);

    GradeScale gradeScale_;
    // The class as last counted, shared with the reader, which reads only its students and
    // unread files: here only its scale is set.
    std::shared_ptr<ClassOverview> overview_ = std::make_shared<ClassOverview>();
    QThread readerThread_;
    ClassReader* reader_ = nullptr; // lives on readerThread_
    int requests_ = 0;
    int readingUpTo_ = 0; // the last request not yet answered, 0 when none
    QThread* reportWriter_ = nullptr;

    QString watched_;
    QFileSystemWatcher watcher_;
    QTimer rescan_;     // for shares that do not tell of changes
    QTimer settleLook_; // while a watched file is still being written

    QPushButton openFiles_;
    QPushButton openFolder_;
    QPushButton watch_;
    QPushButton unwatch_;
    QPushButton saveTable_;
    QPushButton saveKinds_;
    QPushButton saveReport_;
    QPushButton gradeScaleButton_;
    QProgressBar progress_;
    QPushButton stop_;
    LiveLabel status_;
    LiveLabel summary_;
    QTabWidget tabs_;
    ClassTableModel students_;
    QSortFilterProxyModel sortedStudents_;
    QTableView studentTable_;
    QStandardItemModel kinds_;
    QTableView kindTable_;
    QChartView kindChart_;
    QStandardItemModel hardest_;
    QTableView hardestTable_;
    QStandardItemModel unread_;
    QTableView unreadTable_;
    ButtonMnemonics mnemonics_;
};

} // namespace tochkomer
