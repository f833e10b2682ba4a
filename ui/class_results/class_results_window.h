// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "class_results/class_table_model.h"
#include "desktop/button_mnemonics.h"
#include "desktop/live_label.h"

#include "modules/table_files.h"

#include <QChartView>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QWidget>

#include <map>
#include <variant>

namespace tochkomer {

// "Итоги класса": the students' results files, each task made afresh from its variant and its
// answer checked again; the class a student a row, the tasks by kind as a table and a chart,
// the hardest tasks and the files that could not be read; the tables as CSV and the whole as a
// PDF report.
class ClassResultsWindow final : public QWidget {
    Q_OBJECT

public:
    explicit ClassResultsWindow(QWidget* parent = nullptr);

    // Reads these files, and every .csv file in these folders; a file read again replaces what
    // it said before.
    void openPaths(const QStringList& paths);
    const ClassOverview& overview() const { return overview_; }
    // The grades of the table, the saved table and the report go by this scale from now on, and
    // the next opening of the window starts with it.
    void setGradeScale(const GradeScale& scale);
    // One student's tasks, checked again, as a text with an explanation of each.
    void showStudent(int row);

    // Each says what went wrong in a message box; true on success. The class table's workbook
    // holds every tab, a sheet each.
    bool saveClassTable(const QString& path, TableFormat format = TableFormat::Csv);
    bool saveByKind(const QString& path, TableFormat format = TableFormat::Csv);
    bool saveReport(const QString& path);

    QSize sizeHint() const override;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void buildTabs();
    void readFile(const QString& path);
    void showOverview();
    void chooseFiles();
    void chooseFolder();
    void chooseClassTableFile();
    void chooseByKindFile();
    void chooseReportFile();
    void chooseGradeScale();
    QString saveFileName(const QString& title, const QString& name, const QString& filter);
    bool write(const QString& path, TableFormat format, const std::string& csv, const std::vector<PlainTable>& tables);
    void complain(const QString& text);

    GradeScale gradeScale_;
    // What each file gave, by its path.
    std::map<QString, std::variant<StudentResults, UnreadFile>> files_;
    ClassOverview overview_;

    QPushButton openFiles_;
    QPushButton openFolder_;
    QPushButton saveTable_;
    QPushButton saveKinds_;
    QPushButton saveReport_;
    QPushButton gradeScaleButton_;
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
