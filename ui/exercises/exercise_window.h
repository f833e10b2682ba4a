// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/button_mnemonics.h"
#include "desktop/live_label.h"
#include "engine/tasks/exercise_session.h"
#include "exercises/exercise_task_view.h"
#include "exercises/results_model.h"
#include "modules/program_mode.h"

#include <QComboBox>
#include <QLabel>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QWidget>

#include <optional>

namespace tochkomer {

// "Задания": a student answers the tasks of a variant, level by level, and sees at once whether
// each answer is right and why; at the end the answers are listed and saved. In the teacher's
// program it prints cards of many variants and leads to the class's results too. Answers not
// saved are never lost without asking.
class ExerciseWindow final : public QWidget {
    Q_OBJECT

public:
    explicit ExerciseWindow(ProgramMode mode = ProgramMode::Student, QWidget* parent = nullptr);
    ~ExerciseWindow() override;

    // Starts a run with the name, variant and level shown; says what is wrong with them in a
    // message box instead. False when nothing started.
    bool startSession();
    void checkAnswer();
    // Skips the task, scoring nothing; in a training the right answer is shown. askToSkip asks
    // the student first.
    void skipTask();
    void askToSkip();
    void nextTask();
    // Says in a message box what went wrong; true on success.
    bool saveResults(const QString& path);
    // The run as an Excel workbook, for the student's own spreadsheet; the class's results read
    // the CSV, so the answers still count as not saved.
    bool saveResultsWorkbook(const QString& path);

    const ExerciseSession* session() const { return session_ ? &*session_ : nullptr; }
    bool hasUnsavedResults() const { return session_ && !session_->records().empty() && !saved_; }
    // An exam's points, right answers and explanations stay hidden until its finished run is saved.
    bool answersHidden() const
    {
        return session_ && session_->setting() == TaskSetting::Exam && !(session_->finished() && saved_);
    }
    // Asks, where answers are not saved, whether to save them, drop them or stay; true when
    // they may now be replaced or lost.
    bool maySetAsideResults();

    QSize sizeHint() const override;

signals:
    // The teacher asks for the class's results.
    void classResultsAsked();

protected:
    // Return in the first-level box starts the run, as in the name and variant boxes.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildStart(QWidget& panel, ProgramMode mode);
    void buildTaskPage(QWidget& page);
    void buildResultsPage(QWidget& page);
    void showCurrentTask();
    // After a check or a skip: the task stays on screen until Next.
    void showChecked();
    void showProgress();
    void showResults();
    void showTotal();
    void showSetting();
    bool chooseResultsFile();
    void printCards();
    void complain(const QString& text);

    std::optional<ExerciseSession> session_;
    QString student_;
    QString savedPath_;
    bool saved_ = true;
    bool checked_ = false;
    QElapsedTimer clock_;

    QLineEdit name_;
    QLineEdit variant_;
    QPushButton randomVariant_;
    QComboBox firstLevel_;
    QPushButton start_;
    QPushButton printCards_;
    QPushButton classResults_;

    QLabel setting_;
    QStackedWidget stages_;
    LiveLabel progress_;
    LiveLabel taskText_;
    ExerciseTaskView taskView_;
    QPushButton check_;
    QPushButton skip_;
    QPushButton next_;
    LiveLabel feedback_;

    ResultsModel results_;
    QTableView resultsTable_;
    LiveLabel total_;
    QPushButton saveResults_;

    ButtonMnemonics mnemonics_;
};

} // namespace tochkomer
