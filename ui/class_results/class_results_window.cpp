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
#include "desktop/screen_fitter.h"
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

// Shows a class's results in one window and saves them as tables or a PDF report. Paths and looks
// at a watched folder become numbered requests to a reader on its own thread, and its answers come
// back to takeReading, which replaces the shared overview and refills the tabs through
// showOverview. The tables, the student pages and the saved files are drawn from that one
// overview, with the grade scale the window keeps written into it. A report is written on a second
// thread while the window goes on, so the scale in an overview must not change until that writer
// is done.
const QString FolderKey = QStringLiteral("class/folder");
const QString CsvFilter = QStringLiteral("Таблица CSV (*.csv)");
// Handed to the reader as its measure of a finished file. With looks SettleLookMs apart, a file
// last touched at 0 ms is still too fresh at 200 and 400 and can be taken at 600.
constexpr int SettleMs = 500;      // a file unchanged this long is taken as whole
constexpr int SettleLookMs = 200;  // how often a file still being written is looked at
constexpr int RescanMs = 3000;     // a network share may not tell of changes at all
// A class of 300 still gets rows fitted to their wrapped text; at 301 showOverview goes over to
// rows of one height.
constexpr std::size_t LargestFittedClass = 300;
// At 300 dpi 1800 pixels make 6 inches, about 152 mm of the 210 mm width of A4. It is also twice
// the 900 units the view is given in saveReport.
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
    // Tab leaves the table for the next control instead of walking through the cells, so the
    // keyboard does not get caught in a long table.
    table.setTabKeyNavigation(false);
    table.setWordWrap(true);
    // Goes with the word wrap above: a row grows to hold its wrapped text. The student table of a
    // large class and the table by kind replace this mode later.
    table.verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
}

// A few files by name, the rest counted: a whole class arriving at once stays one line.
QString someNames(const QStringList& names)
{
    constexpr int Named = 5;
    const QString named = names.mid(0, Named).join(QStringLiteral(", "));
    return names.size() > Named ? QStringLiteral("%1 и ещё %2").arg(named).arg(names.size() - Named) : named;
}

// The caller owns the new cell until it goes into a model with appendRow, which takes it over.
// Numbers are set to the right so that their digits line up.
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
      watch_(QStringLiteral("С&ледить за папкой…")),
      unwatch_(QStringLiteral("Не сле&дить")),
      saveTable_(QStringLiteral("&Сохранить таблицу…")),
      saveKinds_(QStringLiteral("Сохранить по в&идам…")),
      saveReport_(QStringLiteral("От&чёт PDF…")),
      gradeScaleButton_(QStringLiteral("&Шкала оценок…")),
      stop_(QStringLiteral("Ост&ановить")),
      mnemonics_(*this, {&openFiles_, &openFolder_, &watch_, &unwatch_, &saveTable_, &saveKinds_, &saveReport_,
                         &gradeScaleButton_, &stop_})
{
    setAccessibleRole(*this, QAccessible::Window);
    setObjectName(QStringLiteral("ClassResultsWindow"));
    setWindowTitle(QStringLiteral("Итоги класса"));
    // Closing this window does not count towards Qt's quitting the program when its last window
    // closes.
    setAttribute(Qt::WA_QuitOnClose, false);
    setAcceptDrops(true);
    closeOnEscapeAndCtrlW(*this);
    new ScreenFitter(*this);

    setupButton(openFiles_, "OpenResults");
    setupButton(openFolder_, "OpenFolder");
    setupButton(watch_, "WatchFolder");
    setupButton(unwatch_, "StopWatching");
    setupButton(stop_, "StopReading");
    watch_.setToolTip(QStringLiteral("Добавлять файлы результатов, как только ученики сохранят их в эту папку"));
    // watch_ and unwatch_ share one place in the row, and watchFolder shows one of them at a time;
    // at the start nothing is watched.
    unwatch_.hide();
    setupButton(saveTable_, "SaveClassTable");
    setupButton(saveKinds_, "SaveByKind");
    setupButton(saveReport_, "SaveReport");
    setupButton(gradeScaleButton_, "GradeScale");
    // Taken before showOverview runs at the end of the constructor, which hands the scale to the
    // student table.
    gradeScale_ = rememberedGradeScale();
    gradeScaleButton_.setToolTip(QString::fromStdString(gradeScaleText(gradeScale_)));
    openFiles_.setToolTip(QStringLiteral("Файлы результатов учеников; их можно и перетащить в это окно"));
    connect(&openFiles_, &QPushButton::clicked, this, &ClassResultsWindow::chooseFiles);
    connect(&openFolder_, &QPushButton::clicked, this, &ClassResultsWindow::chooseFolder);
    connect(&watch_, &QPushButton::clicked, this, &ClassResultsWindow::chooseWatchedFolder);
    // An empty folder is how watching is ended; there is no separate method for it.
    connect(&unwatch_, &QPushButton::clicked, this, [this] { watchFolder({}); });
    connect(&stop_, &QPushButton::clicked, this, &ClassResultsWindow::stopReading);
    connect(&saveTable_, &QPushButton::clicked, this, &ClassResultsWindow::chooseClassTableFile);
    connect(&saveKinds_, &QPushButton::clicked, this, &ClassResultsWindow::chooseByKindFile);
    connect(&saveReport_, &QPushButton::clicked, this, &ClassResultsWindow::chooseReportFile);
    connect(&gradeScaleButton_, &QPushButton::clicked, this, &ClassResultsWindow::chooseGradeScale);

    progress_.setObjectName(QStringLiteral("ReadingProgress"));
    progress_.setAccessibleName(QStringLiteral("Прочитано файлов"));
    progress_.setFormat(QStringLiteral("%v из %m"));
    progress_.hide();
    stop_.hide();
    status_.setObjectName(QStringLiteral("ReadingStatus"));
    status_.setWordWrap(true);
    status_.hide();
    summary_.setObjectName(QStringLiteral("ClassSummary"));
    summary_.setWordWrap(true);
    summary_.setTextInteractionFlags(Qt::TextSelectableByMouse);

    buildTabs();
    auto* buttons = new QHBoxLayout;
    // The layouts make the buttons children of the window though they are its members. That holds
    // because members are destroyed before the QWidget base, and a destroyed child takes itself
    // off its parent's list.
    for (QPushButton* button : {&openFiles_, &openFolder_, &watch_, &unwatch_, &gradeScaleButton_})
        buttons->addWidget(button);
    buttons->addStretch();
    for (QPushButton* button : {&saveTable_, &saveKinds_, &saveReport_})
        buttons->addWidget(button);
    auto* reading = new QHBoxLayout;
    reading->addWidget(&progress_, 1);
    reading->addWidget(&stop_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addLayout(reading);
    layout->addWidget(&status_);
    layout->addWidget(&summary_);
    layout->addWidget(&tabs_, 1);

    // The watcher's signal and both timers lead to the same look at the folder, so a change missed
    // by one is picked up by another.
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &ClassResultsWindow::lookAtWatchedFolder);
    rescan_.setInterval(RescanMs);
    connect(&rescan_, &QTimer::timeout, this, &ClassResultsWindow::lookAtWatchedFolder);
    // Single shot: it is started again by the reader's stillWriting answer, so the quick looks end
    // by themselves once no file is being written.
    settleLook_.setSingleShot(true);
    settleLook_.setInterval(SettleLookMs);
    connect(&settleLook_, &QTimer::timeout, this, &ClassResultsWindow::lookAtWatchedFolder);
    startReader();
    // Fills in the headings, the summary and the state of the save buttons before any reading. It
    // dereferences overview_, so there must be an overview, even an empty one, from the start.
    showOverview();
}

// The order matters: the reading is told to stop first, since quit takes effect when the thread is
// back in its event loop and wait would otherwise last as long as the reading.
ClassResultsWindow::~ClassResultsWindow()
{
    reader_->stop(requests_);
    readerThread_.quit();
    readerThread_.wait();
    // A report under way is waited for, so closing may take as long as the writing. The writer is
    // deleted here because its finished handler is delivered to this window and will no longer
    // run.
    if (reportWriter_) {
        reportWriter_->wait();
        delete reportWriter_;
    }
}

void ClassResultsWindow::startReader()
{
    // Made without a parent, as Qt does not move an object with a parent to another thread. The
    // thread's finished signal disposes of it instead.
    reader_ = new ClassReader(SettleMs);
    reader_->moveToThread(&readerThread_);
    connect(&readerThread_, &QThread::finished, reader_, &QObject::deleteLater);
    // The reader lives in another thread, so these signals are queued and the slots run in the
    // window's thread, where widgets may be touched.
    connect(reader_, &ClassReader::progress, this, &ClassResultsWindow::showProgress);
    connect(reader_, &ClassReader::finished, this, &ClassResultsWindow::takeReading);
    // The answer may come after watching has ended, so the folder is checked again before the next
    // quick look is set.
    connect(reader_, &ClassReader::stillWriting, this, [this](bool any) {
        if (any && !watched_.isEmpty())
            settleLook_.start();
    });
    readerThread_.setObjectName(QStringLiteral("ClassReader"));
    readerThread_.start();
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
    // Used when rows are not fitted to their contents, that is, above LargestFittedClass.
    studentTable_.verticalHeader()->setDefaultSectionSize(studentTable_.fontMetrics().height() + 6); // a large class's rows
    studentTable_.setModel(&sortedStudents_);
    studentTable_.setSortingEnabled(true);
    studentTable_.sortByColumn(ClassTableModel::Student, Qt::AscendingOrder);
    studentTable_.horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    studentTable_.horizontalHeader()->setStretchLastSection(true);
    // Columns fit to the rows in view and a hundred more, not to a thousand: a large class is
    // laid out at once.
    studentTable_.horizontalHeader()->setResizeContentsPrecision(100);
    studentTable_.setToolTip(QStringLiteral("Двойной щелчок или Enter — задания ученика"));
    // The view is sorted, so its row is not the student's place in the overview: the first row by
    // name may be student 17 there. The proxy turns one into the other.
    connect(&studentTable_, &QTableView::activated, this,
            [this](const QModelIndex& index) { showStudent(sortedStudents_.mapToSource(index).row()); });
    // The tab widget becomes the parent of a table that is a member of the window. The table must
    // therefore be destroyed before tabs_, that is, declared after it, since a parent deletes the
    // children it still has.
    tabs_.addTab(&studentTable_, QStringLiteral("&Ученики"));

    setupTable(kindTable_, "KindTable", QStringLiteral("Задания по видам"));
    kindTable_.setModel(&kinds_);
    kindTable_.horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Six kinds, always: the table shows them all, and the chart has the rest of the room.
    kindTable_.verticalHeader()->hide();
    kindTable_.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    kindTable_.verticalHeader()->setDefaultSectionSize(kindTable_.fontMetrics().height() + 6);
    // There is nothing to scroll: showOverview sets the table's height to exactly its heading and
    // rows.
    kindTable_.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // An image for a screen reader, its figures in the table above and in the description. The
    // role goes first: a name given before it would make the reader's view of a scroll area.
    setAccessibleRole(kindChart_, QAccessible::Graphic);
    kindChart_.setObjectName(QStringLiteral("KindChart"));
    kindChart_.setAccessibleName(QStringLiteral("Задания по видам, столбцы"));
    // The keyboard passes the chart by, as there is nothing in it to operate.
    kindChart_.setFocusPolicy(Qt::NoFocus);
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
    // Fourth, so its index is 3, by which showOverview changes its title; a tab put in before it
    // shifts that number.
    tabs_.addTab(&unreadTable_, QStringLiteral("&Не прочитано"));
    tabs_.setObjectName(QStringLiteral("ClassTabs"));
}

// Files and folders go the same way. Returns at once; the result arrives in takeReading under the
// number given here.
void ClassResultsWindow::openPaths(const QStringList& paths)
{
    // The latest request is the one that ends the progress display. With 4 and 5 asked for, the
    // answer to 4 shows its class but the bar stays until 5 is answered.
    readingUpTo_ = ++requests_;
    // Runs in the reader's thread, after whatever is already queued there. The paths and the
    // number are captured by value, as this method is long gone by then.
    QMetaObject::invokeMethod(reader_, [reader = reader_, paths, request = requests_] { reader->read(paths, request); });
}

void ClassResultsWindow::watchFolder(const QString& folder)
{
    // The old folder must go first: lookAtWatchedFolder adds the new one only when the watcher has
    // no folder at all.
    if (!watcher_.directories().isEmpty())
        watcher_.removePaths(watcher_.directories());
    // Made absolute, so a later change of the current directory does not move the watch elsewhere.
    watched_ = folder.isEmpty() ? QString() : QFileInfo(folder).absoluteFilePath();
    // One in the other's place: the row of buttons stays as wide as a netbook's screen.
    watch_.setVisible(watched_.isEmpty());
    unwatch_.setVisible(!watched_.isEmpty());
    status_.setVisible(!watched_.isEmpty());
    if (watched_.isEmpty()) {
        rescan_.stop();
        settleLook_.stop();
        return;
    }
    rescan_.start();
    status_.setLiveText(QStringLiteral("Слежу за папкой «%1»: файлы добавляются, как только их сохранят.").arg(watched_));
    // The first look is made at once: it puts the folder into the watcher and reads the files
    // already there.
    lookAtWatchedFolder();
}

void ClassResultsWindow::lookAtWatchedFolder()
{
    // A queued change signal can still come in after watching was ended.
    if (watched_.isEmpty())
        return;
    // A folder that came back after it was gone, or was made anew, is watched again.
    if (watcher_.directories().isEmpty() && QFileInfo(watched_).isDir())
        watcher_.addPath(watched_);
    // A look counts as a request like an opening, so the progress display now waits for this one.
    readingUpTo_ = ++requests_;
    QMetaObject::invokeMethod(reader_, [reader = reader_, folder = watched_, request = requests_] { reader->look(folder, request); });
}

void ClassResultsWindow::stopReading()
{
    // Called directly from the window's thread, not queued: a queued call would wait in line
    // behind the very reading it should end. The bar is left to takeReading, which hides it when
    // the latest request is answered.
    reader_->stop(requests_);
}

void ClassResultsWindow::showProgress(int done, int total)
{
    // Whichever reading is going on, the one asked for or a look at the watched folder.
    if (total == 0)
        return;
    // Zero never gets here; a maximum of zero would turn the bar into Qt's endless busy display.
    progress_.setMaximum(total);
    progress_.setValue(done);
    progress_.show();
    stop_.show();
}

void ClassResultsWindow::takeReading(int request, const ClassReading& reading)
{
    // Without an overview in the answer the class on the screen stays as it was.
    if (reading.overview) {
        overview_ = reading.overview;
        // The reader is not told of the window's scale, so the scale is put into each new overview
        // before it is shown or saved.
        overview_->scale = gradeScale_;
        showOverview();
    }
    // News of added and reread files belongs to the watching line, which is hidden when no folder
    // is watched.
    if (!watched_.isEmpty() && (!reading.added.isEmpty() || !reading.changed.isEmpty())) {
        QStringList said;
        if (!reading.added.isEmpty())
            said += QStringLiteral("Добавлено: %1.").arg(someNames(reading.added));
        if (!reading.changed.isEmpty())
            said += QStringLiteral("Прочитано заново: %1.").arg(someNames(reading.changed));
        // Both texts go in with one call of arg, so a percent sign and digit in the folder's name
        // are not taken for the second place.
        status_.setLiveText(QStringLiteral("Слежу за папкой «%1». %2").arg(watched_, said.join(u' ')));
    }
    // Comes after showOverview, which writes the plain summary into the same label and would wipe
    // this out. The summary of what was read follows the counts, such as 12 of 30.
    if (reading.stopped)
        summary_.setLiveText(QStringLiteral("Чтение остановлено: прочитано %1 из %2. %3")
                                 .arg(reading.read)
                                 .arg(reading.found)
                                 .arg(QString::fromStdString(classSummary(*overview_))));
    // An earlier request's answer has been shown by now, but a later one is still out, so the bar,
    // the stop button and classRead wait for it.
    if (request != readingUpTo_)
        return;
    readingUpTo_ = 0;
    progress_.hide();
    stop_.hide();
    emit classRead();
}

void ClassResultsWindow::showOverview()
{
    const ClassOverview& overview = *overview_;
    students_.setStudents(overview_, gradeScale_);
    // Rows fit to their wrapped remarks cost a layout of every row: past a few hundred rows the
    // window would stop answering for a while, so a large class gets rows of one height.
    studentTable_.verticalHeader()->setSectionResizeMode(overview.students.size() > LargestFittedClass ? QHeaderView::Interactive
                                                                                                   : QHeaderView::ResizeToContents);

    // clear takes the headings away with the rows, so they are set anew each time.
    kinds_.clear();
    kinds_.setHorizontalHeaderLabels({QStringLiteral("Вид задания"), QStringLiteral("Верно"), QStringLiteral("Частично верно"),
                                      QStringLiteral("Неверно"), QStringLiteral("Пропущено")});
    for (int kind = 0; kind < KindCount; ++kind) {
        // ExerciseKind counts from 1 and byKind from 0: the first pass names kind 1 and takes
        // byKind[0]. The counts in byKind must stand in the order of the headings: right, partly
        // right, wrong, skipped.
        QList<QStandardItem*> row{item(QString::fromStdString(kindTitle(ExerciseKind(kind + 1))))};
        for (int count : overview.byKind[std::size_t(kind)])
            row << item(QString::number(count), true);
        kinds_.appendRow(row);
    }
    // The header's height is known once it has its columns.
    kindTable_.setFixedHeight(kindTable_.horizontalHeader()->sizeHint().height() + kindTable_.verticalHeader()->length() +
                              2 * kindTable_.frameWidth());
    showKindBars(*kindChart_.chart(), overview);

    hardest_.clear();
    hardest_.setHorizontalHeaderLabels(
        {QStringLiteral("Верно решили"), QStringLiteral("Вид"), QStringLiteral("Варианты"), QStringLiteral("Задание")});
    for (const HardTask& task : overview.hardest) {
        std::vector<std::string> variants;
        for (const int variant : task.variants)
            variants.push_back(taskVariantLabel(variant));
        hardest_.appendRow({item(QStringLiteral("%1 из %2").arg(task.right).arg(task.attempts), true),
                            item(QString::fromStdString(kindTitle(task.kind))), item(QString::fromStdString(listed(variants))),
                            item(QString::fromStdString(task.text))});
    }

    unread_.clear();
    unread_.setHorizontalHeaderLabels({QStringLiteral("Файл"), QStringLiteral("Строка"), QStringLiteral("Что не так")});
    for (const UnreadFile& file : overview.unread)
        unread_.appendRow({item(QString::fromStdString(file.file)),
                           item(file.fault.line > 0 ? QString::number(file.fault.line) : QStringLiteral("—"), true),
                           item(QString::fromStdString(file.fault.fault))});
    // The new title replaces the old one whole, its mnemonic too, so the ampersand is in both
    // forms.
    tabs_.setTabText(3, overview.unread.empty() ? QStringLiteral("&Не прочитано")
                                                 : QStringLiteral("&Не прочитано (%1)").arg(overview.unread.size()));

    const QString summary = QString::fromStdString(classSummary(overview));
    summary_.setLiveText(summary);
    kindChart_.setAccessibleDescription(summary);
    // An empty class leaves nothing to save. The report button also stays off while a report is
    // being written, or a reading arriving meanwhile would turn it on again.
    const bool any = !overview.students.empty();
    for (QPushButton* button : {&saveTable_, &saveKinds_})
        button->setEnabled(any);
    saveReport_.setEnabled(any && !reportWriter_);
}

void ClassResultsWindow::showStudent(int row)
{
    // Takes the place in the overview, not the row on the screen. An index the proxy cannot map
    // has row -1 and ends here.
    if (row < 0 || row >= int(overview_->students.size()))
        return;
    auto* page = new StudentPage(overview_->students[std::size_t(row)], this);
    // The page disposes of itself when closed, so no pointer to it is kept; several may be open at
    // once.
    page->setAttribute(Qt::WA_DeleteOnClose);
    page->show();
}

// Both the CSV text and the tables are prepared, whichever the format. On failure the user has
// seen the message before false comes back, and the folder is not remembered.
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
    return write(path, format, classTableCsv(*overview_), classTables(*overview_));
}

bool ClassResultsWindow::saveByKind(const QString& path, TableFormat format)
{
    return write(path, format, byKindCsv(*overview_), {byKindTable(*overview_)});
}

void ClassResultsWindow::saveReport(const QString& path)
{
    // The chart drawn afresh at a size fit to print, twice as fine, here, where charts may be
    // drawn; the document laid out and written on a thread of its own. A chart is laid out when
    // its view is shown, so the view is, though never on the screen.
    QChartView view;
    view.setAttribute(Qt::WA_DontShowOnScreen);
    view.resize(900, 420);
    showKindBars(*view.chart(), *overview_);
    view.show();
    const QImage chart = printedView(view, PrintedChartWidth);
    if (reportWriter_)
        reportWriter_->wait();
    // Shared by the writer and the finished handler. The writer sets it before its thread ends and
    // the handler reads it afterwards, so no lock is needed.
    auto error = std::make_shared<QString>();
    // The thread has its own copy of the pointer: a new reading puts another overview in overview_
    // and leaves this one as it is. The date is taken now, at the order, not when the writing gets
    // done.
    reportWriter_ = QThread::create([path, chart, error, overview = overview_, date = QDate::currentDate()] {
        *error = writeClassReport(path, *overview, chart, date);
    });
    saveReport_.setEnabled(false);
    // A new scale is written into the overview, which the writer is reading, so it cannot be
    // chosen until the report is out.
    gradeScaleButton_.setEnabled(false);
    // With the window as context the handler runs in the window's thread, where a message box may
    // be shown, and it is dropped if the window is gone.
    connect(reportWriter_, &QThread::finished, this, [this, path, error] {
        reportWriter_->deleteLater();
        reportWriter_ = nullptr;
        saveReport_.setEnabled(!overview_->students.empty());
        gradeScaleButton_.setEnabled(true);
        if (!error->isEmpty())
            complain(QStringLiteral("Не удалось сохранить «%1»: %2").arg(path, *error));
        else
            rememberFolder(FolderKey, path);
        // Sent after failure as well, with the error text; an empty text means the report was
        // written.
        emit reportWritten(path, *error);
    });
    // Started last, so that even a very short writing finds its finished handler connected.
    reportWriter_->start();
}

// An empty path means nothing was chosen. The table savers call chooseSaveFile themselves, because
// they also need the format that was chosen.
QString ClassResultsWindow::saveFileName(const QString& title, const QString& name, const QString& filter)
{
    const QString path = chooseSaveFile(this, title, QDir(rememberedFolder(FolderKey)).filePath(name), {filter}).path;
    activateWindow();
    return path;
}

void ClassResultsWindow::chooseFiles()
{
    const QStringList paths = QFileDialog::getOpenFileNames(this, QStringLiteral("Открыть результаты учеников"),
                                                            rememberedFolder(FolderKey), CsvFilter);
    activateWindow(); // a screen reader's Tab speaks again at once
    if (paths.isEmpty())
        return;
    rememberFolder(FolderKey, paths.front());
    openPaths(paths);
}

void ClassResultsWindow::chooseFolder()
{
    const QString folder = QFileDialog::getExistingDirectory(this, QStringLiteral("Папка с результатами учеников"),
                                                             rememberedFolder(FolderKey));
    activateWindow();
    if (folder.isEmpty())
        return;
    // rememberFolder is given a file's path elsewhere in this window, so a file name is added to
    // the folder here; no such file is made.
    rememberFolder(FolderKey, QDir(folder).filePath(QStringLiteral("результаты.csv")));
    openPaths({folder});
}

void ClassResultsWindow::chooseWatchedFolder()
{
    // While a folder is watched the dialog opens there, so moving the watch to a neighbouring
    // folder is a short way.
    const QString folder = QFileDialog::getExistingDirectory(this, QStringLiteral("Папка, куда ученики сохраняют результаты"),
                                                             watched_.isEmpty() ? rememberedFolder(FolderKey) : watched_);
    activateWindow();
    if (folder.isEmpty())
        return;
    rememberFolder(FolderKey, QDir(folder).filePath(QStringLiteral("результаты.csv")));
    watchFolder(folder);
}

void ClassResultsWindow::chooseClassTableFile()
{
    const ChosenSaveFile file = chooseSaveFile(this, QStringLiteral("Сохранить таблицу класса"),
                                               QDir(rememberedFolder(FolderKey)).filePath(QStringLiteral("итоги класса.csv")), tableFilters());
    activateWindow();
    if (!file.path.isEmpty())
        saveClassTable(file.path, tableFormat(file));
}

void ClassResultsWindow::chooseByKindFile()
{
    const ChosenSaveFile file =
        chooseSaveFile(this, QStringLiteral("Сохранить итоги по видам заданий"),
                       QDir(rememberedFolder(FolderKey)).filePath(QStringLiteral("итоги по видам заданий.csv")), tableFilters());
    activateWindow();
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
    // A cancelled dialog changes nothing, neither the remembered scale nor the grades shown.
    if (dialog.exec() == QDialog::Accepted)
        setGradeScale(dialog.scale());
    activateWindow();
}

void ClassResultsWindow::setGradeScale(const GradeScale& scale)
{
    // Kept apart from the overview, as the next reading brings a new overview and takeReading puts
    // this scale into it.
    gradeScale_ = scale;
    rememberGradeScale(scale);
    gradeScaleButton_.setToolTip(QString::fromStdString(gradeScaleText(scale)));
    // The report being written reads the scale: it is set once the report is out.
    if (reportWriter_)
        reportWriter_->wait();
    // The overview gets the scale for the tables and the report saved from it; the student table
    // is then filled again to show the new grades.
    overview_->scale = scale;
    students_.setStudents(overview_, scale);
}

void ClassResultsWindow::complain(const QString& text)
{
    // Blocks until the user closes the message, so callers go on only after it has been seen.
    QMessageBox::warning(this, windowTitle(), text);
    activateWindow();
}

void ClassResultsWindow::dragEnterEvent(QDragEnterEvent* event)
{
    // Accepts links of any kind for now; which of them are files is sorted out at the drop.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void ClassResultsWindow::dropEvent(QDropEvent* event)
{
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile())
            paths += url.toLocalFile();
    // A drop of web links alone is left unaccepted and starts no reading, so the class on the
    // screen stays.
    if (paths.isEmpty())
        return;
    event->acceptProposedAction();
    openPaths(paths);
}

} // namespace tochkomer
