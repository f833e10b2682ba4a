// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "board/board_view.h"
#include "modules/channel_access.h"
#include "modules/class_results_access.h"
#include "exercises/exercise_access.h"
#include "engine/walk/comparison_state.h"
#include "desktop/button_mnemonics.h"
#include "desktop/layout_twin_keys.h"
#include "desktop/minimise_together.h"
#include "desktop/outer_size_fitter.h"
#include "desktop/return_activation.h"
#include "desktop/status_label.h"
#include "engine/walk/engine_output.h"
#include "lab/code_lab_access.h"
#include "presentation/presentation_access.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>

namespace tochkomer {

class TForm2;

// The main window: the three step buttons, About and Exit, the board and the status line.
class TForm1 final : public QMainWindow, private EngineOutput {
    Q_OBJECT

public:
    // The student's program unless told otherwise: the teacher's reaches the cards and the
    // class's results too.
    explicit TForm1(ProgramMode mode = ProgramMode::Student, QWidget* parent = nullptr);

    // The About window is made after the main window, as the program starts.
    void setAboutWindow(TForm2& about);

    const ComparisonState& comparisonState() const { return state_; }
    // The code lab, opened with the font in `path` (or with the message Open would give).
    void openInCodeLab(const QString& path) { codeLab_.openLabWithFont(path); }
    void openClassResults(const QStringList& paths) { classResults_.openFiles(paths); }

private:
    void FormCreate();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void N1Click();
    void N2Click();

    // The walk from its beginning again, as the window opened: asked for by the walk shown to a
    // class, which has no walk of its own.
    void restartWalk();

    // Brings the board up to date at once, on screen and for a screen reader, after a step.
    void showBoard();

    void showStatusText(const std::string& text) override;
    void showFinalMessage(const std::string& text) override;
    void endWalk() override;

    ComparisonState state_;
    BoardView board_;
    QPushButton Button1;
    QPushButton Button2;
    QPushButton Button3;
    QPushButton Button4;
    QPushButton Button5;
    StatusLabel Label1;
    QMenu File1;
    QAction N1;
    QAction N2;
    TForm2* Form2 = nullptr;
    OuterSizeFitter outerSize_;
    ButtonMnemonics mnemonics_;
    LayoutTwinKeys layoutTwinKeys_;
    MinimiseTogether minimiseTogether_;
    ReturnActivation returnActivation_;
    ChannelAccess channel_;
    ClassResultsAccess classResults_;
    ExerciseAccess exercises_;
    CodeLabAccess codeLab_;
    PresentationAccess presentation_;
};

} // namespace tochkomer
