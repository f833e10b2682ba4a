// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "board/dot_grid_view.h"
#include "engine/tasks/exercise_check.h"

#include <QLabel>
#include <QHBoxLayout>
#include <QListWidget>
#include <QSpinBox>
#include <QStackedWidget>
#include <QWidget>

#include <optional>

namespace tochkomer {

// One task on screen: its glyphs, and the controls its kind answers with. After the check it
// marks on the glyphs why the answer is right or not, and takes no more input; in an exam it only
// takes no more input.
class ExerciseTaskView final : public QWidget {
    Q_OBJECT

public:
    explicit ExerciseTaskView(QWidget* parent = nullptr);

    void showTask(const Exercise& task);
    ExerciseAnswer answer() const;
    void showVerdict(const ExerciseVerdict& verdict);
    // A skipped task's right answer, marked as for an empty answer: what was begun is set aside.
    void showRightAnswer();
    // The answer as given, kept and no longer changed, with nothing said of whether it is right.
    void lockAnswer();

    // Gives the focus to the control the student starts answering with.
    void focusFirstControl();
    // A decoding task's second question, when it is left unanswered.
    void focusNoticeChoice();

    QSize sizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

signals:
    // Return in an answer box: the student is done.
    void submitted();

private:
    void buildAnswerPages();
    QWidget& firstControl();
    void fitPages();
    void flipAnswerDot(int dot);
    void refreshGrids();
    void setLocked(bool locked);
    // A decoding task's choices, marked after the check: the chosen one right or wrong, and the
    // right one; with `judged` false only which was chosen.
    void markChoices(bool judged);

    Exercise task_;
    Glyph answerDots_{};   // marked (differing dots) or flipped (design)
    std::optional<ExerciseVerdict> verdict_;
    bool locked_ = false;

    DotGridView words_{false};
    DotGridView answerGrid_{true};
    QLabel answerGridLabel_;

    QStackedWidget pages_;
    QSpinBox distance_;
    QSpinBox codeDistance_;
    QListWidget closestPairs_;
    QSpinBox detects_;
    QSpinBox corrects_;
    QListWidget decoding_;
    QListWidget notices_;
    QHBoxLayout* grids_ = nullptr; // the task's glyphs beside the answer grid
    QLabel dotsHelp_;
};

} // namespace tochkomer
