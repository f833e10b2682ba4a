// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/exercise_window.h"

#include "modules/table_files.h"

#include "desktop/accessible_roles.h"
#include "desktop/atomic_file.h"
#include "desktop/close_keys.h"
#include "desktop/program_settings.h"
#include "desktop/save_file_dialog.h"
#include "desktop/save_question.h"
#include "engine/common/russian_words.h"
#include "engine/tasks/exercise_results.h"
#include "engine/tasks/exercise_texts.h"
#include "engine/tasks/results_table.h"
#include "modules/module_loader.h"
#include "modules/window_modules.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QVBoxLayout>

namespace tochkomer {

namespace {

// Leads a student through a run of tasks, from the name and variant to a saved file of results.
// startSession checks what was typed and makes the session; showCurrentTask then puts up a task,
// checkAnswer or skipTask hands the outcome to the session, and nextTask goes round again until
// the session is finished and the results page comes up. The session moves on as soon as it gets
// an answer, while checked_ says that the screen still shows the task just answered. An answer or
// a skip clears saved_, and maySetAsideResults asks the student before unsaved answers are given
// up.
const QString FolderKey = QStringLiteral("exercises/folder");
const QString NameKey = QStringLiteral("exercises/student");
const QString VariantKey = QStringLiteral("exercises/variant");
const QString ResultsFilter = QStringLiteral("Таблица CSV (*.csv)");
const QString WorkbookFilter = QStringLiteral("Книга Excel (*.xlsx)");

// Indices into stages_, in the order in which the constructor adds the two pages.
enum Stage { TaskStage, ResultsStage };

QString text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

// Return presses the button with the focus, as Space does.
void setupButton(QPushButton& button, const char* name)
{
    button.setObjectName(QString::fromLatin1(name));
    button.setAutoDefault(true);
}

QLabel* buddyLabel(const QString& text, QWidget& buddy)
{
    auto* label = new QLabel(text);
    label->setBuddy(&buddy);
    return label;
}

} // namespace

ExerciseWindow::ExerciseWindow(ProgramMode mode, QWidget* parent)
    : QWidget(parent, Qt::Window),
      randomVariant_(QStringLiteral("С&лучайный")),
      start_(QStringLiteral("&Начать")),
      printCards_(QStringLiteral("Печать &карточек…")),
      classResults_(QStringLiteral("&Итоги класса…")),
      check_(QStringLiteral("&Проверить")),
      skip_(QStringLiteral("Пропус&тить")),
      next_(QStringLiteral("&Дальше")),
      saveResults_(QStringLiteral("Сохранить р&езультаты…")),
      mnemonics_(*this, {&randomVariant_, &start_, &printCards_, &classResults_, &check_, &skip_, &next_, &saveResults_})
{
    setAccessibleRole(*this, QAccessible::Window);
    setObjectName(QStringLiteral("ExerciseWindow"));
    setWindowTitle(QStringLiteral("Задания"));
    // Keeps this window out of Qt's count of open windows, so that it does not hold the program
    // running once the main window is closed.
    setAttribute(Qt::WA_QuitOnClose, false);

    auto* startPanel = new QWidget;
    buildStart(*startPanel, mode);
    auto* taskPage = new QWidget;
    buildTaskPage(*taskPage);
    auto* resultsPage = new QWidget;
    buildResultsPage(*resultsPage);
    stages_.addWidget(taskPage);
    stages_.addWidget(resultsPage);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(&progress_, 1);
    bottom->addWidget(&saveResults_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(startPanel);
    layout->addWidget(&stages_, 1);
    layout->addLayout(bottom);

    closeOnEscapeAndCtrlW(*this);

    const QSettings stored = programSettings();
    name_.setText(stored.value(NameKey).toString());
    // With nothing stored the box starts at variant 1.
    variant_.setText(stored.value(VariantKey, 1).toString());
    // Called here as well because showCurrentTask returns before its own call when there is no
    // session, and the line would stay blank.
    showProgress();
    showCurrentTask();
    showSetting();
    // Connected after the stored variant was filled in, which is why showSetting is called once by
    // hand just before.
    connect(&variant_, &QLineEdit::textChanged, this, &ExerciseWindow::showSetting);
    name_.setFocus();
}

// Once a session exists, typing another variant changes nothing here; startSession calls this
// again after it has made the new session.
void ExerciseWindow::showSetting()
{
    // The setting of the tasks on screen; before the first run, the one the typed variant gives.
    const TaskSetting setting = session_ ? session_->setting() : parseVariant(variant_.text().toStdString()).setting;
    setting_.setText(text(settingName(setting)));
    setting_.setToolTip(setting == TaskSetting::Exam
                            ? QStringLiteral("Объяснения, правильные ответы и баллы — после сохранения результатов; "
                                             "похожих заданий нет")
                            : QStringLiteral("Каждый ответ сразу объясняется; после неверного — похожее задание"));
}

ExerciseWindow::~ExerciseWindow() = default;

void ExerciseWindow::buildStart(QWidget& panel, ProgramMode mode)
{
    name_.setObjectName(QStringLiteral("StudentName"));
    name_.setPlaceholderText(QStringLiteral("Фамилия и имя"));
    name_.setMaxLength(60);
    variant_.setObjectName(QStringLiteral("Variant"));
    variant_.setMaxLength(6);
    variant_.setToolTip(QStringLiteral("Один и тот же вариант даёт одни и те же задания на любом компьютере; "
                                       "вариант контрольной работы — с буквой К: К17"));
    firstLevel_.setObjectName(QStringLiteral("FirstLevel"));
    // Item 0 is FirstLevel, so startSession adds FirstLevel to the index to get the level back.
    for (int level = FirstLevel; level <= LastLevel; ++level)
        firstLevel_.addItem(text(levelTitle(level)));
    setupButton(randomVariant_, "RandomVariant");
    setupButton(start_, "Start");
    setupButton(printCards_, "PrintCards");
    setupButton(classResults_, "ClassResults");
    classResults_.setToolTip(QStringLiteral("Результаты всего класса, проверенные заново (Ctrl+I)"));

    auto* form = new QGridLayout(&panel);
    form->setContentsMargins(0, 0, 0, 0);
    form->addWidget(buddyLabel(QStringLiteral("&Ученик:"), name_), 0, 0);
    form->addWidget(&name_, 0, 1, 1, 2);
    form->addWidget(buddyLabel(QStringLiteral("&Вариант:"), variant_), 0, 3);
    form->addWidget(&variant_, 0, 4);
    form->addWidget(&randomVariant_, 0, 5);
    // Beside the variant, which carries it, over the teacher's buttons: it takes no width of its own.
    setting_.setObjectName(QStringLiteral("TaskSetting"));
    QFont bold = setting_.font();
    bold.setBold(true);
    setting_.setFont(bold);
    form->addWidget(&setting_, 0, 6, Qt::AlignCenter);
    form->addWidget(buddyLabel(QStringLiteral("Начальный у&ровень:"), firstLevel_), 1, 0);
    form->addWidget(&firstLevel_, 1, 1, 1, 2);
    form->addWidget(&start_, 1, 3, 1, 2);
    form->addWidget(&printCards_, 1, 5);
    form->addWidget(&classResults_, 1, 6);
    form->setColumnStretch(1, 1);

    connect(&randomVariant_, &QPushButton::clicked, this, [this] {
        // The upper bound of bounded() is left out of the range, hence the + 1 that lets
        // LastVariant come up too.
        variant_.setText(QString::number(QRandomGenerator::global()->bounded(FirstVariant, LastVariant + 1)));
    });
    connect(&start_, &QPushButton::clicked, this, &ExerciseWindow::startSession);
    connect(&name_, &QLineEdit::returnPressed, this, &ExerciseWindow::startSession);
    connect(&variant_, &QLineEdit::returnPressed, this, &ExerciseWindow::startSession);
    // A combo box that cannot be edited has no signal for Return, so eventFilter starts the
    // session from there, as the two text boxes do by themselves.
    firstLevel_.installEventFilter(this);
    // The key and the class's results are the teacher's: a student's window has neither button.
    if (mode == ProgramMode::Teacher) {
        connect(&printCards_, &QPushButton::clicked, this, &ExerciseWindow::printCards);
        connect(&classResults_, &QPushButton::clicked, this, &ExerciseWindow::classResultsAsked);
    } else {
        // The buttons are members and sit in the layout already, so a student's window hides them
        // and leaves them unconnected.
        printCards_.hide();
        classResults_.hide();
    }
}

void ExerciseWindow::buildTaskPage(QWidget& page)
{
    // The progress line and the save button are set up here, but the constructor places them below
    // the stack, so both stay in view on the results page.
    progress_.setObjectName(QStringLiteral("Progress"));
    setAccessibleRole(progress_, QAccessible::StatusBar);
    taskText_.setObjectName(QStringLiteral("TaskText"));
    taskText_.setWordWrap(true);
    QFont larger = taskText_.font();
    larger.setPointSizeF(larger.pointSizeF() * 1.15);
    taskText_.setFont(larger);
    taskView_.setObjectName(QStringLiteral("TaskView"));
    feedback_.setObjectName(QStringLiteral("Feedback"));
    feedback_.setWordWrap(true);
    setupButton(check_, "Check");
    setupButton(skip_, "Skip");
    setupButton(next_, "Next");
    setupButton(saveResults_, "SaveResults");

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(&check_);
    buttons->addWidget(&skip_);
    buttons->addWidget(&next_);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(&page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(&taskText_);
    layout->addWidget(&taskView_, 1);
    layout->addLayout(buttons);
    layout->addWidget(&feedback_);

    connect(&check_, &QPushButton::clicked, this, &ExerciseWindow::checkAnswer);
    connect(&skip_, &QPushButton::clicked, this, &ExerciseWindow::askToSkip);
    connect(&next_, &QPushButton::clicked, this, &ExerciseWindow::nextTask);
    // Return has two meanings in turn: it checks the answer, and once that is done it moves on to
    // the next task.
    connect(&taskView_, &ExerciseTaskView::submitted, this, [this] { checked_ ? nextTask() : checkAnswer(); });
    connect(&saveResults_, &QPushButton::clicked, this, &ExerciseWindow::chooseResultsFile);
}

void ExerciseWindow::buildResultsPage(QWidget& page)
{
    resultsTable_.setObjectName(QStringLiteral("Results"));
    resultsTable_.setAccessibleName(QStringLiteral("Ответы по заданиям"));
    // The table follows this model from the start; showResults fills it when the session is
    // finished.
    resultsTable_.setModel(&results_);
    resultsTable_.verticalHeader()->hide();
    resultsTable_.setWordWrap(false);
    resultsTable_.setSelectionBehavior(QAbstractItemView::SelectRows);
    // The answers share what the short columns leave, elided; a tooltip and a screen reader
    // have them whole. So every column shows on a netbook.
    resultsTable_.horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    for (const int column : {ResultsModel::Given, ResultsModel::Right})
        resultsTable_.horizontalHeader()->setSectionResizeMode(column, QHeaderView::Stretch);
    resultsTable_.setTextElideMode(Qt::ElideRight);
    total_.setObjectName(QStringLiteral("Total"));
    total_.setWordWrap(true);
    auto* layout = new QVBoxLayout(&page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(&total_);
    layout->addWidget(&resultsTable_, 1);
}

QSize ExerciseWindow::sizeHint() const
{
    // Room for every kind of task, so that the window need not grow as the tasks change.
    return minimumSizeHint().expandedTo(QSize(880, 560));
}

// Everything typed is checked before the question about unsaved answers, and nothing is changed
// until that question is settled. A refusal at one of these steps returns false and leaves the
// running session and the task on screen as they were.
bool ExerciseWindow::startSession()
{
    const std::string name = name_.text().toStdString();
    if (const auto problem = studentNameProblem(name)) {
        complain(text(*problem));
        name_.setFocus();
        return false;
    }
    const VariantParse variant = parseVariant(variant_.text().toStdString());
    if (!variant.problem.empty()) {
        complain(text(variant.problem));
        variant_.setFocus();
        variant_.selectAll();
        return false;
    }
    if (!maySetAsideResults())
        return false;
    // The session keeps the name it was started with: later typing in the box changes neither the
    // file name nor the results.
    student_ = name_.text().trimmed();
    // emplace destroys the session before it together with its answers, so it may run only after
    // maySetAsideResults has agreed.
    session_.emplace(variant.variant, firstLevel_.currentIndex() + FirstLevel, variant.setting);
    // A run without answers has nothing to lose; the first answer or skip clears this.
    saved_ = true;
    savedPath_.clear();
    // Has to come after the new session is in place, because showSetting reads the setting from
    // it.
    showSetting();
    QSettings stored = programSettings();
    stored.setValue(NameKey, student_);
    // Stores the label and not the bare number, because the label carries the setting too.
    stored.setValue(VariantKey, text(variantLabel(variant.variant, variant.setting)));
    showCurrentTask();
    return true;
}

// Serves three states: before the first session it shows the invitation, during one the current
// task, and after the last task it hands over to showResults. Clearing checked_ first is what lets
// the next answer in and makes the progress line speak of the current task again.
void ExerciseWindow::showCurrentTask()
{
    checked_ = false;
    feedback_.setLiveText(QString());
    next_.setEnabled(false);
    const bool running = session_ && !session_->finished();
    check_.setEnabled(running);
    skip_.setEnabled(running);
    taskView_.setEnabled(running);
    // One record is enough, so a run broken off halfway can be saved as well.
    saveResults_.setEnabled(session_ && !session_->records().empty());
    if (session_ && session_->finished()) {
        showResults();
        return;
    }
    stages_.setCurrentIndex(TaskStage);
    if (!running) {
        taskText_.setLiveText(QStringLiteral("Введите фамилию и имя, номер варианта и нажмите «Начать». "
                                             "Задания идут от простых к трудным; за каждое — до %1 баллов.")
                                  .arg(PointsPerTask));
        return;
    }
    const Exercise& task = session_->current();
    QString shown = text(taskText(task));
    if (session_->currentIsRepeat())
        shown = QStringLiteral("Похожее задание. ") + shown;
    taskText_.setLiveText(shown);
    // The view has been enabled above and showTask unlocks its controls; only then can
    // focusFirstControl find a control that takes the focus.
    taskView_.showTask(task);
    showProgress();
    taskView_.focusFirstControl();
    // Started last, so that the time counts from the moment the task is on screen. Each task, a
    // repeat included, gets a time of its own.
    clock_.start();
}

void ExerciseWindow::showProgress()
{
    if (!session_) {
        progress_.setLiveText(QStringLiteral("Задания не начаты"));
        return;
    }
    const QString points = answersHidden() ? QStringLiteral("баллы — после сохранения результатов")
                                           : QStringLiteral("баллы: %1 из %2, серия верных ответов: %3")
                                                 .arg(session_->points())
                                                 .arg(session_->maxPoints())
                                                 .arg(session_->streak());
    const QString variant = text(variantLabel(session_->variant(), session_->setting()));
    // Right after the last answer the session is finished but checked_ is still set, so the line
    // goes on speaking of that task. It says that all is done only after the student presses Next.
    if (session_->finished() && !checked_) {
        progress_.setLiveText(QStringLiteral("Вариант %1, все задания пройдены; %2").arg(variant, points));
        return;
    }
    // Until the student moves on, the line speaks of the task just answered.
    const int number = checked_ ? int(session_->records().size()) : session_->taskNumber();
    // With checked_ set, current() would give the task to come, or be asked of a finished session,
    // so the last record is read instead. This relies on checked_ being set only after an answer
    // or a skip.
    const int level = checked_ ? session_->records().back().task.level : session_->current().level;
    progress_.setLiveText(QStringLiteral("Вариант %1, задание %2 из %3, %4; %5")
                              .arg(variant)
                              .arg(number)
                              .arg(session_->plannedTasks())
                              .arg(text(levelTitle(level)).toLower())
                              .arg(points));
}

void ExerciseWindow::checkAnswer()
{
    // The button and Return in the task view both lead here; the guard keeps one task from being
    // answered twice.
    if (!session_ || session_->finished() || checked_)
        return;
    // A copy, because session_->answer() below moves on, and the explanation must still speak of
    // the task just answered.
    const Exercise task = session_->current();
    // Read before showVerdict or lockAnswer, which clear the selection of a decoding task.
    const ExerciseAnswer answer = taskView_.answer();
    // Only a decoding task can be seen to be unanswered, by the -1 of a list without a choice. A
    // number box left at 0 or a grid without a mark counts as an answer. Returning here records
    // nothing, and the clock runs on.
    if (task.kind == ExerciseKind::Decoding && answer.decodesTo < 0) {
        feedback_.setLiveText(QStringLiteral("Выберите цифру на выходе приёмника: стрелки и пробел, или щелчок."));
        taskView_.focusFirstControl();
        return;
    }
    if (task.kind == ExerciseKind::Decoding && answer.notices < 0) {
        feedback_.setLiveText(QStringLiteral("Выберите, заметит ли приёмник ошибку: стрелки и пробел, или щелчок."));
        taskView_.focusNoticeChoice();
        return;
    }
    // The clock counts milliseconds: 12500 of them are passed on as 12.5 seconds.
    const double seconds = double(clock_.elapsed()) / 1000.0;
    const ExerciseVerdict verdict = session_->answer(answer, seconds);
    saved_ = false;
    if (session_->setting() == TaskSetting::Exam) {
        // In an exam the verdict is not shown: the view only locks the answer, and the text tells
        // the student when the points will come.
        taskView_.lockAnswer();
        feedback_.setLiveText(QStringLiteral("Ответ принят. Баллы, правильные ответы и объяснения — после сохранения "
                                             "результатов."));
    } else {
        taskView_.showVerdict(verdict);
        QString explanation = text(explanationText(task, answer, verdict));
        // The session has already moved on, so currentIsRepeat() here speaks of the task that
        // comes next, not of the one just answered.
        if (!verdict.right() && !session_->finished() && session_->currentIsRepeat())
            explanation += QStringLiteral(" Дальше — похожее задание.");
        feedback_.setLiveText(explanation);
    }
    showChecked();
}

// The common end of a checked task and of a skipped one outside an exam. checked_ is set first
// because showProgress picks the task it speaks of by it.
void ExerciseWindow::showChecked()
{
    checked_ = true;
    // The focus goes straight to Next before the buttons it sits on are disabled, so that it
    // does not pass through each of them on the way, and a screen reader hears only Next.
    next_.setEnabled(true);
    next_.setFocus();
    check_.setEnabled(false);
    skip_.setEnabled(false);
    saveResults_.setEnabled(true);
    showProgress();
}

void ExerciseWindow::askToSkip()
{
    if (!session_ || session_->finished() || checked_)
        return;
    QMessageBox question(QMessageBox::Question, windowTitle(), QStringLiteral("Пропустить задание? Баллы за него — 0."),
                         QMessageBox::Yes | QMessageBox::No, this);
    question.button(QMessageBox::Yes)->setText(QStringLiteral("Пропустить"));
    question.button(QMessageBox::No)->setText(QStringLiteral("Вернуться к заданию"));
    // Return skips and Escape goes back to the task. The clock is not stopped while the question
    // is open, so that time counts towards the task.
    question.setDefaultButton(QMessageBox::Yes);
    question.setEscapeButton(QMessageBox::No);
    if (question.exec() == QMessageBox::Yes)
        skipTask();
    else
        taskView_.focusFirstControl();
}

void ExerciseWindow::skipTask()
{
    if (!session_ || session_->finished() || checked_)
        return;
    // Copied before skip() moves the session on, for the right answer given below.
    const Exercise task = session_->current();
    session_->skip(double(clock_.elapsed()) / 1000.0);
    saved_ = false;
    // In an exam the next task comes at once, without the right answer. showCurrentTask is called
    // directly, since nextTask would do nothing while checked_ is false.
    if (session_->setting() == TaskSetting::Exam) {
        showCurrentTask();
        return;
    }
    // The right answer, on the glyphs and in words, before moving on.
    taskView_.showRightAnswer();
    feedback_.setLiveText(QStringLiteral("Задание пропущено, баллы за него — 0. Правильный ответ: %1.")
                              .arg(text(rightAnswerText(task))));
    showChecked();
}

void ExerciseWindow::nextTask()
{
    // The session was moved on by the answer or the skip, so Next has only to redraw. The guard
    // keeps an unanswered task from being passed over.
    if (!checked_)
        return;
    showCurrentTask();
}

// Needs a session and does not check for one: showCurrentTask comes here only when session_ is set
// and finished.
void ExerciseWindow::showResults()
{
    stages_.setCurrentIndex(ResultsStage);
    results_.setRecords(session_->records());
    showTotal();
    showProgress();
    saveResults_.setFocus();
}

// Runs when the results page comes up and again from saveResults, so that the hidden columns and
// the text are chosen afresh after a save.
void ExerciseWindow::showTotal()
{
    const bool hidden = answersHidden();
    for (const int column : {ResultsModel::Right, ResultsModel::Points})
        resultsTable_.setColumnHidden(column, hidden);
    const QString variant = text(variantLabel(session_->variant(), session_->setting()));
    // saved_ alone does not prove that there is a file: it is also true when the student has
    // chosen to discard the answers. So a path is asked for too.
    const QString saved = saved_ && !savedPath_.isEmpty()
                              ? QStringLiteral("Результаты сохранены в «%1».").arg(QDir::toNativeSeparators(savedPath_))
                              : QStringLiteral("Сохраните результаты, чтобы учитель их увидел.");
    if (hidden) {
        total_.setLiveText(QStringLiteral("%1, вариант %2 (контрольная работа): ответы записаны. %3 После этого здесь "
                                          "появятся баллы и правильные ответы.")
                               .arg(student_, variant, saved));
        return;
    }
    total_.setLiveText(QStringLiteral("%1, вариант %2: %3 из %4, самая длинная серия верных ответов — %5. %6")
                           .arg(student_, variant)
                           .arg(session_->points())
                           .arg(QString::fromStdString(countOf(session_->maxPoints(), PointsGenitive)))
                           .arg(session_->bestStreak())
                           .arg(saved));
}

bool ExerciseWindow::chooseResultsFile()
{
    if (!session_ || session_->records().empty())
        return false;
    const QString name = text(resultsFileName(student_.toStdString(), session_->variant(), session_->setting()));
    const ChosenSaveFile file = chooseSaveFile(this, QStringLiteral("Сохранить результаты"), QDir(rememberedFolder(FolderKey)).filePath(name),
                                               {ResultsFilter, WorkbookFilter});
    // The ending of the chosen name decides the format, whatever its case: "a.XLSX" is written as
    // a workbook, and other names go to saveResults as CSV.
    if (file.path.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive)) {
        saveResultsWorkbook(file.path);
        // False even when the workbook was written, because only the CSV counts as saving the
        // answers. A caller such as maySetAsideResults then keeps the session, and the student can
        // still save the CSV.
        return false;
    }
    // An empty path means that no file was chosen, and the answers stay unsaved.
    return !file.path.isEmpty() && saveResults(file.path);
}

bool ExerciseWindow::saveResultsWorkbook(const QString& path)
{
    if (!session_)
        return false;
    const QString error =
        writeTables(path, TableFormat::Workbook, {}, {resultsTable(student_.trimmed().toStdString(), *session_)});
    // An empty string means success. On failure neither the remembered folder nor the feedback
    // line changes.
    if (!error.isEmpty()) {
        complain(QStringLiteral("Не удалось сохранить «%1»: %2").arg(path, error));
        return false;
    }
    rememberFolder(FolderKey, path);
    // saved_ is left as it was, and the text tells the student that the CSV is still needed.
    feedback_.setLiveText(QStringLiteral("Книга сохранена в «%1». Учитель читает результаты из файла CSV: сохраните их и так.")
                              .arg(QDir::toNativeSeparators(path)));
    return true;
}

bool ExerciseWindow::saveResults(const QString& path)
{
    if (!session_)
        return false;
    const QByteArray csv = QByteArray::fromStdString(resultsCsv(student_.toStdString(), *session_));
    // On failure saved_ stays as it was, so answers not yet saved are still asked about before
    // they are given up.
    if (const QString error = writeFileAtomically(path, csv); !error.isEmpty()) {
        complain(QStringLiteral("Не удалось сохранить «%1»: %2").arg(path, error));
        return false;
    }
    rememberFolder(FolderKey, path);
    // Both members are set before showTotal and showProgress, which choose their text by whether
    // the results are saved.
    saved_ = true;
    savedPath_ = path;
    feedback_.setLiveText(QStringLiteral("Результаты сохранены в «%1».").arg(QDir::toNativeSeparators(path)));
    // A save in the middle of a run leaves the task on screen alone; there is no results page to
    // bring up to date yet.
    if (session_->finished()) {
        showTotal();
        showProgress();
    }
    return true;
}

// True means that the caller may go on and lose the answers. startSession asks before it replaces
// the session, and the main window and the logout ask before they close.
bool ExerciseWindow::maySetAsideResults()
{
    if (!hasUnsavedResults())
        return true;
    switch (askToSave(*this, windowTitle(), QStringLiteral("Ответы (%1, вариант %2) не сохранены. Сохранить их?").arg(student_, text(variantLabel(session_->variant(), session_->setting()))))) {
    // A save that was cancelled, failed or went to a workbook gives false, so the answers are not
    // lost through a save that did not happen.
    case QMessageBox::Save: return chooseResultsFile();
    case QMessageBox::Discard:
        // The session itself stays. Marking it as saved keeps the question from coming up again
        // for answers already given up, until another answer or skip is recorded.
        saved_ = true;
        return true;
    default: return false;
    }
}

bool ExerciseWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &firstLevel_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // While the drop-down list is open Return must choose the level in it, so the session
        // starts only when the list is closed.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !firstLevel_.view()->isVisible()) {
            startSession();
            // The key is used up here and does not reach the combo box.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ExerciseWindow::printCards()
{
    // A variant that cannot be parsed does not stop the printing: the cards are then made from
    // FirstVariant.
    VariantParse first = parseVariant(variant_.text().toStdString());
    QString error;
    // The cards live in a module loaded on demand. A null result leaves the reason in error, which
    // is shown to the teacher instead.
    if (auto* cards = loadModuleAs<CardsModule>(CardsModuleName, error))
        cards->makeCards(*this, first.problem.empty() ? first.variant : FirstVariant);
    else
        reportModuleMissing(QStringLiteral("Печать карточек"), error);
}

void ExerciseWindow::complain(const QString& text)
{
    // The box is modal and returns once it is closed, so callers set the focus after this call and
    // it stays where they put it.
    QMessageBox::warning(this, windowTitle(), text);
}

} // namespace tochkomer
