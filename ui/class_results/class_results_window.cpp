// SPDX-License-Identifier: GPL-3.0-or-later
#include "class_results/class_results_window.h"

#include "class_results/class_report.h"
#include "class_results/grade_scale_dialog.h"
#include "class_results/kind_chart.h"
#include "class_results/student_page.h"
#include "desktop/accessible_roles.h"
#include "desktop/atomic_file.h"
#include "desktop/close_keys.h"
#include "desktop/printed_view.h"
#include "desktop/program_settings.h"
#include "desktop/save_file_dialog.h"
#include "engine/common/russian_words.h"
#include "engine/tasks/class_tables.h"
#include "engine/tasks/exercise_texts.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QVBoxLayout>

namespace tochkomer {

namespace {

const QString FolderKey = QStringLiteral("class/folder");
const QString CsvFilter = QStringLiteral("Таблица CSV (*.csv)");
constexpr qint64 LargestFile = 4 << 20; // far beyond any run's results
constexpr int PrintedChartWidth = 1800;  // pixels of the report's chart: sharp on A4 at 300 dpi

void setupButton(QPushButton& button, const char* name)
{
    button.setObjectName(QString::fromLatin1(name));
    button.setAutoDefault(false);
}

void setupTable(QTableView& table, const char* name, const QString& spokenName)
{
    table.setObjectName(QString::fromLatin1(name));
    table.setAccessibleName(spokenName);
    table.setEditTriggers(QAbstractItemView::NoEditTriggers);
    table.setSelectionBehavior(QAbstractItemView::SelectRows);
    table.setTabKeyNavigation(false);
    table.setWordWrap(true);
    table.verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
}

QStandardItem* item(const QString& text, bool number = false)
{
    auto* cell = new QStandardItem(text);
    if (number)
        cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return cell;
}

} // namespace

ClassResultsWindow::ClassResultsWindow(QWidget* parent)
    : QWidget(parent, Qt::Window),
      openFiles_(QStringLiteral("&Открыть результаты…")),
      openFolder_(QStringLiteral("Открыть &папку…")),
      saveTable_(QStringLiteral("&Сохранить таблицу…")),
      saveKinds_(QStringLiteral("Сохранить по в&идам…")),
      saveReport_(QStringLiteral("От&чёт PDF…")),
      gradeScaleButton_(QStringLiteral("&Шкала оценок…")),
      mnemonics_(*this, {&openFiles_, &openFolder_, &saveTable_, &saveKinds_, &saveReport_, &gradeScaleButton_})
{
    setAccessibleRole(*this, QAccessible::Window);
    setObjectName(QStringLiteral("ClassResultsWindow"));
    setWindowTitle(QStringLiteral("Итоги класса"));
    setAttribute(Qt::WA_QuitOnClose, false);
    setAcceptDrops(true);
    closeOnEscapeAndCtrlW(*this);

    setupButton(openFiles_, "OpenResults");
    setupButton(openFolder_, "OpenFolder");
    setupButton(saveTable_, "SaveClassTable");
    setupButton(saveKinds_, "SaveByKind");
    setupButton(saveReport_, "SaveReport");
    setupButton(gradeScaleButton_, "GradeScale");
    gradeScale_ = rememberedGradeScale();
    gradeScaleButton_.setToolTip(QString::fromStdString(gradeScaleText(gradeScale_)));
    openFiles_.setToolTip(QStringLiteral("Файлы результатов учеников; их можно и перетащить в это окно"));
    connect(&openFiles_, &QPushButton::clicked, this, &ClassResultsWindow::chooseFiles);
    connect(&openFolder_, &QPushButton::clicked, this, &ClassResultsWindow::chooseFolder);
    connect(&saveTable_, &QPushButton::clicked, this, &ClassResultsWindow::chooseClassTableFile);
    connect(&saveKinds_, &QPushButton::clicked, this, &ClassResultsWindow::chooseByKindFile);
    connect(&saveReport_, &QPushButton::clicked, this, &ClassResultsWindow::chooseReportFile);
    connect(&gradeScaleButton_, &QPushButton::clicked, this, &ClassResultsWindow::chooseGradeScale);

    summary_.setObjectName(QStringLiteral("ClassSummary"));
    summary_.setWordWrap(true);
    summary_.setTextInteractionFlags(Qt::TextSelectableByMouse);

    buildTabs();
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {&openFiles_, &openFolder_, &gradeScaleButton_})
        buttons->addWidget(button);
    buttons->addStretch();
    for (QPushButton* button : {&saveTable_, &saveKinds_, &saveReport_})
        buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(&summary_);
    layout->addWidget(&tabs_, 1);
    showOverview();
}

QSize ClassResultsWindow::sizeHint() const
{
    return QSize(880, 490);
}

void ClassResultsWindow::buildTabs()
{
    sortedStudents_.setSourceModel(&students_);
    sortedStudents_.setSortRole(ClassTableModel::SortRole);
    setupTable(studentTable_, "ClassTable", QStringLiteral("Ученики"));
    studentTable_.setModel(&sortedStudents_);
    studentTable_.setSortingEnabled(true);
    studentTable_.sortByColumn(ClassTableModel::Student, Qt::AscendingOrder);
    studentTable_.horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    studentTable_.horizontalHeader()->setStretchLastSection(true);
    studentTable_.setToolTip(QStringLiteral("Двойной щелчок или Enter — задания ученика"));
    connect(&studentTable_, &QTableView::activated, this,
            [this](const QModelIndex& index) { showStudent(sortedStudents_.mapToSource(index).row()); });
    tabs_.addTab(&studentTable_, QStringLiteral("&Ученики"));

    setupTable(kindTable_, "KindTable", QStringLiteral("Задания по видам"));
    kindTable_.setModel(&kinds_);
    kindTable_.horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Six kinds, always: the table shows them all, and the chart has the rest of the room.
    kindTable_.verticalHeader()->hide();
    kindTable_.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    kindTable_.verticalHeader()->setDefaultSectionSize(kindTable_.fontMetrics().height() + 6);
    kindTable_.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    kindChart_.setObjectName(QStringLiteral("KindChart"));
    kindChart_.setAccessibleName(QStringLiteral("Задания по видам, столбцы"));
    kindChart_.setFocusPolicy(Qt::NoFocus);
    setAccessibleRole(kindChart_, QAccessible::Graphic);
    kindChart_.setRenderHint(QPainter::Antialiasing);
    kindChart_.setMinimumHeight(120);
    auto* kinds = new QWidget;
    auto* kindsLayout = new QVBoxLayout(kinds);
    kindsLayout->addWidget(&kindTable_);
    kindsLayout->addWidget(&kindChart_, 1);
    tabs_.addTab(kinds, QStringLiteral("По &видам заданий"));

    setupTable(hardestTable_, "HardestTable", QStringLiteral("Самые трудные задания"));
    hardestTable_.setModel(&hardest_);
    hardestTable_.horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    hardestTable_.horizontalHeader()->setStretchLastSection(true);
    tabs_.addTab(&hardestTable_, QStringLiteral("&Трудные задания"));

    setupTable(unreadTable_, "UnreadTable", QStringLiteral("Не прочитанные файлы"));
    unreadTable_.setModel(&unread_);
    unreadTable_.horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    unreadTable_.horizontalHeader()->setStretchLastSection(true);
    tabs_.addTab(&unreadTable_, QStringLiteral("&Не прочитано"));
    tabs_.setObjectName(QStringLiteral("ClassTabs"));
}

void ClassResultsWindow::openPaths(const QStringList& paths)
{
    for (const QString& path : paths) {
        const QFileInfo info(path);
        if (info.isDir()) {
            const QDir folder(path);
            for (const QString& name : folder.entryList({QStringLiteral("*.csv"), QStringLiteral("*.CSV")}, QDir::Files, QDir::Name))
                readFile(folder.filePath(name));
        } else {
            readFile(path);
        }
    }
    showOverview();
}

void ClassResultsWindow::readFile(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    const auto unread = [&](const QString& fault) {
        files_[path] = UnreadFile{name.toStdString(), {0, fault.toStdString()}};
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return unread(QStringLiteral("не открывается: %1").arg(file.errorString()));
    if (file.size() > LargestFile)
        return unread(QStringLiteral("слишком большой для файла результатов"));
    const auto content = readResultsFile(file.readAll().toStdString());
    if (const auto* fault = std::get_if<ResultsFileFault>(&content))
        files_[path] = UnreadFile{name.toStdString(), *fault};
    else
        files_[path] = recheckResults(name.toStdString(), std::get<ResultsFileContent>(content));
}

void ClassResultsWindow::showOverview()
{
    std::vector<StudentResults> students;
    std::vector<UnreadFile> unread;
    for (const auto& [path, read] : files_) {
        if (const auto* student = std::get_if<StudentResults>(&read))
            students.push_back(*student);
        else
            unread.push_back(std::get<UnreadFile>(read));
    }
    overview_ = classOverview(std::move(students), std::move(unread), gradeScale_);
    students_.setStudents(overview_.students, gradeScale_);

    kinds_.clear();
    kinds_.setHorizontalHeaderLabels({QStringLiteral("Вид задания"), QStringLiteral("Верно"), QStringLiteral("Частично верно"),
                                      QStringLiteral("Неверно"), QStringLiteral("Пропущено")});
    for (int kind = 0; kind < KindCount; ++kind) {
        QList<QStandardItem*> row{item(QString::fromStdString(kindTitle(ExerciseKind(kind + 1))))};
        for (int count : overview_.byKind[std::size_t(kind)])
            row << item(QString::number(count), true);
        kinds_.appendRow(row);
    }
    // The header's height is known once it has its columns.
    kindTable_.setFixedHeight(kindTable_.horizontalHeader()->sizeHint().height() + kindTable_.verticalHeader()->length() +
                              2 * kindTable_.frameWidth());
    showKindBars(*kindChart_.chart(), overview_);

    hardest_.clear();
    hardest_.setHorizontalHeaderLabels(
        {QStringLiteral("Верно решили"), QStringLiteral("Вид"), QStringLiteral("Варианты"), QStringLiteral("Задание")});
    for (const HardTask& task : overview_.hardest) {
        std::vector<std::string> variants;
        for (const int variant : task.variants)
            variants.push_back(std::to_string(variant));
        hardest_.appendRow({item(QStringLiteral("%1 из %2").arg(task.right).arg(task.attempts), true),
                            item(QString::fromStdString(kindTitle(task.kind))), item(QString::fromStdString(listed(variants))),
                            item(QString::fromStdString(task.text))});
    }

    unread_.clear();
    unread_.setHorizontalHeaderLabels({QStringLiteral("Файл"), QStringLiteral("Строка"), QStringLiteral("Что не так")});
    for (const UnreadFile& file : overview_.unread)
        unread_.appendRow({item(QString::fromStdString(file.file)),
                           item(file.fault.line > 0 ? QString::number(file.fault.line) : QStringLiteral("—"), true),
                           item(QString::fromStdString(file.fault.fault))});
    tabs_.setTabText(3, overview_.unread.empty() ? QStringLiteral("&Не прочитано")
                                                 : QStringLiteral("&Не прочитано (%1)").arg(overview_.unread.size()));

    const QString summary = QString::fromStdString(classSummary(overview_));
    summary_.setLiveText(summary);
    kindChart_.setAccessibleDescription(summary);
    const bool any = !overview_.students.empty();
    for (QPushButton* button : {&saveTable_, &saveKinds_, &saveReport_})
        button->setEnabled(any);
}

void ClassResultsWindow::showStudent(int row)
{
    if (row < 0 || row >= int(overview_.students.size()))
        return;
    auto* page = new StudentPage(overview_.students[std::size_t(row)], this);
    page->setAttribute(Qt::WA_DeleteOnClose);
    page->show();
}

bool ClassResultsWindow::write(const QString& path, TableFormat format, const std::string& csv, const std::vector<PlainTable>& tables)
{
    if (const QString error = writeTables(path, format, csv, tables); !error.isEmpty()) {
        complain(QStringLiteral("Не удалось сохранить «%1»: %2").arg(path, error));
        return false;
    }
    rememberFolder(FolderKey, path);
    return true;
}

bool ClassResultsWindow::saveClassTable(const QString& path, TableFormat format)
{
    return write(path, format, classTableCsv(overview_), classTables(overview_));
}

bool ClassResultsWindow::saveByKind(const QString& path, TableFormat format)
{
    return write(path, format, byKindCsv(overview_), {byKindTable(overview_)});
}

bool ClassResultsWindow::saveReport(const QString& path)
{
    // The chart drawn afresh at a size fit to print, twice as fine. A chart is laid out when its
    // view is shown, so the view is, though never on the screen.
    QChartView view;
    view.setAttribute(Qt::WA_DontShowOnScreen);
    view.resize(900, 420);
    showKindBars(*view.chart(), overview_);
    view.show();
    const QImage chart = printedView(view, PrintedChartWidth);
    if (const QString error = writeClassReport(path, overview_, chart, QDate::currentDate()); !error.isEmpty()) {
        complain(QStringLiteral("Не удалось сохранить «%1»: %2").arg(path, error));
        return false;
    }
    rememberFolder(FolderKey, path);
    return true;
}

QString ClassResultsWindow::saveFileName(const QString& title, const QString& name, const QString& filter)
{
    return chooseSaveFile(this, title, QDir(rememberedFolder(FolderKey)).filePath(name), {filter}).path;
}

void ClassResultsWindow::chooseFiles()
{
    const QStringList paths = QFileDialog::getOpenFileNames(this, QStringLiteral("Открыть результаты учеников"),
                                                            rememberedFolder(FolderKey), CsvFilter);
    if (paths.isEmpty())
        return;
    rememberFolder(FolderKey, paths.front());
    openPaths(paths);
}

void ClassResultsWindow::chooseFolder()
{
    const QString folder = QFileDialog::getExistingDirectory(this, QStringLiteral("Папка с результатами учеников"),
                                                             rememberedFolder(FolderKey));
    if (folder.isEmpty())
        return;
    rememberFolder(FolderKey, QDir(folder).filePath(QStringLiteral("результаты.csv")));
    openPaths({folder});
}

void ClassResultsWindow::chooseClassTableFile()
{
    const ChosenSaveFile file = chooseSaveFile(this, QStringLiteral("Сохранить таблицу класса"),
                                               QDir(rememberedFolder(FolderKey)).filePath(QStringLiteral("итоги класса.csv")), tableFilters());
    if (!file.path.isEmpty())
        saveClassTable(file.path, tableFormat(file));
}

void ClassResultsWindow::chooseByKindFile()
{
    const ChosenSaveFile file =
        chooseSaveFile(this, QStringLiteral("Сохранить итоги по видам заданий"),
                       QDir(rememberedFolder(FolderKey)).filePath(QStringLiteral("итоги по видам заданий.csv")), tableFilters());
    if (!file.path.isEmpty())
        saveByKind(file.path, tableFormat(file));
}

void ClassResultsWindow::chooseReportFile()
{
    const QString path = saveFileName(QStringLiteral("Сохранить отчёт"), QStringLiteral("итоги класса.pdf"),
                                      QStringLiteral("Документ PDF (*.pdf)"));
    if (!path.isEmpty())
        saveReport(path);
}

void ClassResultsWindow::chooseGradeScale()
{
    GradeScaleDialog dialog(gradeScale_, this);
    if (dialog.exec() == QDialog::Accepted)
        setGradeScale(dialog.scale());
    activateWindow();
}

void ClassResultsWindow::setGradeScale(const GradeScale& scale)
{
    gradeScale_ = scale;
    rememberGradeScale(scale);
    gradeScaleButton_.setToolTip(QString::fromStdString(gradeScaleText(scale)));
    overview_.scale = scale;
    students_.setStudents(overview_.students, scale);
}

void ClassResultsWindow::complain(const QString& text)
{
    QMessageBox::warning(this, windowTitle(), text);
}

void ClassResultsWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void ClassResultsWindow::dropEvent(QDropEvent* event)
{
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile())
            paths += url.toLocalFile();
    if (paths.isEmpty())
        return;
    event->acceptProposedAction();
    openPaths(paths);
}

} // namespace tochkomer
