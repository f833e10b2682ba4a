// SPDX-License-Identifier: GPL-3.0-or-later
#include "Menu.h"

#include "Unit3.h"
#include "board/board_description.h"
#include "desktop/focus_parking.h"
#include "desktop/program_icon.h"
#include "desktop/show_message.h"
#include "desktop/system_colors.h"
#include "desktop/window_font.h"
#include "engine/walk/step_commands.h"

#include <QMenuBar>

namespace tochkomer {

namespace {

// Runs the main window, whose step buttons walk through a comparison kept in one state that the
// board and the presentation share. A click passes that state and the window itself to a step
// function, which reports back through the EngineOutput overrides, and showBoard then brings the
// board, its spoken description and the presentation up to date. The constructor gives the helpers
// for the other windows callbacks that tie those windows to this one for minimising and
// activation. The About window comes separately: setAboutWindow has to be called before the About
// button or menu item is used, since both go through Form2.
constexpr QSize DesignOuterSize(646, 364);

// Used by both the constructor and restartWalk, so a walk begun again shows the same line as a
// newly opened window.
QString initialStatus()
{
    return QStringLiteral("Расстояние между данными элементами 0       Минимальрое расстояние неопределено");
}

// The caption may carry an & for its Alt key, while the spoken name is given apart from it. The
// geometry counts from the parent's corner, here the board's, not the window's.
void setupButton(QPushButton& button, QWidget& parent, const char* name, const QString& caption, QRect geometry,
                 const QString& spokenName)
{
    // The buttons are members declared after the board, so they are destroyed first and take
    // themselves off its list of children; the board never deletes them.
    button.setParent(&parent);
    button.setObjectName(QString::fromLatin1(name));
    button.setText(caption);
    button.setAccessibleName(spokenName);
    button.setGeometry(geometry);
    // Enter presses the focused button, as Space does; no button is the default.
    button.setAutoDefault(true);
}

} // namespace

// Members are built in the order the class declares them. The objects these callbacks use, such as
// minimiseTogether_, channel_ and exercises_, are declared before the helpers that receive the
// callbacks, and a reordering in the header has to keep that.
TForm1::TForm1(ProgramMode mode, QWidget* parent)
    : QMainWindow(parent),
      board_(state_),
      File1(QStringLiteral("&Файл"), this),
      N1(QStringLiteral("&Выход"), this),
      N2(QStringLiteral("&О программе"), this),
      outerSize_(*this, DesignOuterSize),
      mnemonics_(*this, {&Button1, &Button2, &Button3, &Button4, &Button5}),
      minimiseTogether_(*this),
      returnActivation_(*this),
      channel_(*this, [this](QWidget& channel) {
          minimiseTogether_.addCompanion(channel);
          returnActivation_.watch(channel);
      }),
      classResults_(*this, mode, [this](QWidget& results) {
          minimiseTogether_.addCompanion(results);
          returnActivation_.watch(results);
      }),
      exercises_(*this, mode, [this](QWidget& exercises) {
          minimiseTogether_.addCompanion(exercises);
          returnActivation_.watch(exercises);
          // The callback receives a plain QWidget, so the cast relies on ExerciseAccess handing
          // over an ExerciseWindow. The request goes to classResults_, which was given the
          // program's mode itself.
          connect(static_cast<ExerciseWindow*>(&exercises), &ExerciseWindow::classResultsAsked, &classResults_,
                  &ClassResultsAccess::open);
      }),
      codeLab_(*this, board_, [this](CodeLabWindow& lab) {
          minimiseTogether_.addCompanion(lab);
          returnActivation_.watch(lab);
          // The lab does not open the other windows itself; its signals are led to the helpers
          // that hold them.
          connect(&lab, &CodeLabWindow::channelAsked, &channel_, &ChannelAccess::openWithLabFont);
          connect(&lab, &CodeLabWindow::fontChanged, &channel_, &ChannelAccess::labFontChanged);
          connect(&lab, &CodeLabWindow::exercisesAsked, &exercises_, &ExerciseAccess::open);
      }),
      presentation_(*this, state_, {{&Button1, &Button2, &Button3}, [this] { restartWalk(); }},
                    [this](QWidget& presentation) {
                        minimiseTogether_.addCompanion(presentation);
                        returnActivation_.watch(presentation);
                    })
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Точкомер"));
    setWindowIcon(programIcon());

    QPalette background = board_.palette();
    background.setColor(QPalette::Window, clGrayText());
    board_.setPalette(background);
    board_.setFont(sansSerifFont(11));
    board_.setAccessibleName(QStringLiteral("Доска сравнения"));
    // The main window becomes the board's parent, but the board is a member and is destroyed
    // before the QMainWindow base, so it is not deleted twice.
    setCentralWidget(&board_);

    // The arrows say nothing to a screen reader; the spoken names say what each button does.
    setupButton(Button1, board_, "Button1", QStringLiteral(">"), {56, 24, 25, 25},
                QStringLiteral("Сравнить следующую точку"));
    setupButton(Button2, board_, "Button2", QStringLiteral(">>"), {112, 24, 49, 25},
                QStringLiteral("Сравнить пару целиком или перейти к следующей паре"));
    setupButton(Button3, board_, "Button3", QStringLiteral(">>>"), {200, 24, 57, 25},
                QStringLiteral("Сравнить первую цифру со всеми следующими"));
    setupButton(Button4, board_, "Button4", QStringLiteral("&О программе"), {304, 24, 129, 25},
                QStringLiteral("О программе"));
    setupButton(Button5, board_, "Button5", QStringLiteral("&Выход"), {480, 24, 129, 25}, QStringLiteral("Выход"));
    // Each call places its second button right after its first, so the chain has to be built from
    // left to right.
    setTabOrder(&Button1, &Button2);
    setTabOrder(&Button2, &Button3);
    setTabOrder(&Button3, &Button4);
    setTabOrder(&Button4, &Button5);

    Label1.setObjectName(QStringLiteral("Label1"));
    Label1.setParent(&board_);
    Label1.setAutoFillBackground(true);
    Label1.move(104, 280);
    Label1.showStatus(initialStatus());

    File1.setObjectName(QStringLiteral("File1"));
    N1.setObjectName(QStringLiteral("N1"));
    N2.setObjectName(QStringLiteral("N2"));
    File1.addAction(&N1);
    menuBar()->setObjectName(QStringLiteral("MainMenu1"));
    menuBar()->addMenu(&File1);
    menuBar()->addAction(&N2);

    connect(&Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(&Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(&Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(&Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(&Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
    connect(&N1, &QAction::triggered, this, &TForm1::N1Click);
    connect(&N2, &QAction::triggered, this, &TForm1::N2Click);

    resize(DesignOuterSize);
    move(260, 111);
    codeLab_.addBoardMenuItem(QStringLiteral("Канал с шумом…"), ChannelAccess::shortcut(), [this] { channel_.open(); });
    codeLab_.addBoardMenuItem(QStringLiteral("Задания…"), ExerciseAccess::shortcut(), [this] { exercises_.open(); });
    // The student's menu gets neither this item nor its shortcut. The helper exists in both modes
    // and receives the mode as well, because files can also be handed to it through
    // openClassResults.
    if (mode == ProgramMode::Teacher)
        codeLab_.addBoardMenuItem(QStringLiteral("Итоги класса…"), ClassResultsAccess::shortcut(),
                                  [this] { classResults_.open(); });
    codeLab_.addBoardMenuItem(QStringLiteral("Показ для класса…"), PresentationAccess::shortcut(),
                              [this] { presentation_.open(); });
    Button1.setFocus();

    FormCreate();
}

// Keeps a plain pointer without owning the window, so the About window has to exist for as long as
// it can be opened from here.
void TForm1::setAboutWindow(TForm2& about)
{
    Form2 = &about;
    minimiseTogether_.addCompanion(about);
    returnActivation_.watch(about);
}

// Resets the state and the spoken description but paints nothing; restartWalk therefore calls
// showBoard afterwards, while the constructor runs before the window is shown.
void TForm1::FormCreate()
{
    ResetState(state_);
    board_.setAccessibleDescription(boardDescription(state_));
}

// To be called after the state has changed, since the picture, the description and the
// presentation are all brought up to date from here.
void TForm1::showBoard()
{
    board_.repaintBoard();
    board_.setAccessibleDescription(boardDescription(state_));
    presentation_.walkChanged();
}

// Undoes what a finished walk leaves behind: the state, the disabled buttons, the parked focus and
// the status line.
void TForm1::restartWalk()
{
    FormCreate();
    // Has to come before the focus is moved, because a disabled button cannot take it.
    for (QPushButton* step : {&Button1, &Button2, &Button3})
        step->setEnabled(true);
    // After the walk the focus was parked on the board; it goes back where the window opened with it.
    if (focusWidget() == &board_ || !focusWidget())
        Button1.setFocus();
    Label1.showStatus(initialStatus());
    showBoard();
}

// The window passes itself as the engine's output, so whatever the step reports while it runs
// arrives before the board is brought up to date.
void TForm1::Button1Click()
{
    StepDot(state_, *this);
    showBoard();
}

void TForm1::Button2Click()
{
    StepPair(state_, *this);
    showBoard();
}

void TForm1::Button3Click()
{
    StepRow(state_, *this);
    showBoard();
}

// Brings the About window to the front even when it is already open, which the menu item does not
// do.
void TForm1::Button4Click()
{
    Form2->show();
    Form2->raise();
    Form2->activateWindow();
}

void TForm1::Button5Click()
{
    close();
}

void TForm1::N1Click()
{
    close();
}

void TForm1::N2Click()
{
    // An About window already open stays where it is, even behind this one.
    if (Form2->isVisible())
        return;
    Form2->show();
    Form2->activateWindow();
}

// The engine's text is a std::string, which fromStdString reads as UTF-8.
void TForm1::showStatusText(const std::string& text)
{
    Label1.showStatus(QString::fromStdString(text));
}

void TForm1::showFinalMessage(const std::string& text)
{
    ShowMessage(QString::fromStdString(text));
}

// Disables the three step buttons and leaves the focus on the board; restartWalk looks for it
// there when it decides whether to give it back to the first button.
void TForm1::endWalk()
{
    // Space pressed on and on walks the pairs; after the walk it must not press "О программе".
    disableKeepingFocusAt(board_, {&Button1, &Button2, &Button3});
}

} // namespace tochkomer
