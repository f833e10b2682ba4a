// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/presentation_window.h"

#include "board/board_description.h"
#include "desktop/program_icon.h"

#include <QAbstractButton>
#include <QAction>
#include <QBoxLayout>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace tochkomer {

namespace {

// Shows the main window's walk to a class and drives it from a distance. Keys and buttons act on
// the main window's controls through press() and restart; the result comes back when walkChanged()
// is called, which refreshes the figures, the buttons and the board. The state is shared by
// reference with the board, so nothing here is a copy that could fall behind. Type sizes follow
// the window's height in resizeEvent().
void setPixelSize(QWidget& widget, int pixels, bool bold)
{
    QFont type = widget.font();
    type.setPixelSize(pixels);
    type.setBold(bold);
    widget.setFont(type);
}

} // namespace

// The state is held by reference and the step buttons by plain pointers, so both must outlive this
// window.
PresentationWindow::PresentationWindow(const ComparisonState& state, WalkControls controls)
    : state_(state), controls_(std::move(controls)), board_(state)
{
    setObjectName(QStringLiteral("PresentationWindow"));
    setWindowTitle(QStringLiteral("Показ для класса — Точкомер"));
    setWindowIcon(programIcon());
    // Black on white, the projector's best contrast, whatever the desktop's colour scheme.
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
    setAutoFillBackground(true);

    board_.setObjectName(QStringLiteral("PresentationBoard"));
    board_.setAccessibleName(QStringLiteral("Доска сравнения"));
    count_.setObjectName(QStringLiteral("PresentationCount"));
    minimum_.setObjectName(QStringLiteral("PresentationMinimum"));
    keys_.setObjectName(QStringLiteral("PresentationKeys"));
    for (QLabel* figure : {&count_, &minimum_})
        figure->setAlignment(Qt::AlignCenter);
    keys_.setWordWrap(true);
    keys_.setText(QStringLiteral("→, пробел, 1 — точка; 2 — пара; 3 — все пары первой цифры; Home — заново; "
                                 "F11 — окно; Esc — закрыть"));

    setupButton(steps_[0], QStringLiteral(">"), QStringLiteral("Сравнить следующую точку"));
    setupButton(steps_[1], QStringLiteral(">>"), QStringLiteral("Сравнить пару целиком или перейти к следующей паре"));
    setupButton(steps_[2], QStringLiteral(">>>"), QStringLiteral("Сравнить первую цифру со всеми следующими"));
    setupButton(restart_, QStringLiteral("&Начать заново"), QStringLiteral("Начать обход заново"));
    setupButton(close_, QStringLiteral("&Закрыть"), QStringLiteral("Закрыть показ"));
    // The stride is an index into both steps_ and controls_.steps, so the two arrays must keep one
    // order. It is captured by value because the loop variable is gone when a click arrives.
    for (int stride = 0; stride < 3; ++stride)
        connect(&steps_[stride], &QPushButton::clicked, this, [this, stride] { press(stride); });
    connect(&restart_, &QPushButton::clicked, this, [this] { controls_.restart(); });
    connect(&close_, &QPushButton::clicked, this, &QWidget::close);

    addKeys({QKeySequence(Qt::Key_Right), QKeySequence(Qt::Key_Space), QKeySequence(Qt::Key_1)}, [this] { press(0); });
    addKeys({QKeySequence(Qt::Key_2)}, [this] { press(1); });
    addKeys({QKeySequence(Qt::Key_3)}, [this] { press(2); });
    addKeys({QKeySequence(Qt::Key_Home)}, [this] { controls_.restart(); });
    addKeys({QKeySequence(Qt::Key_F11)}, [this] { toggleFullScreen(); });
    addKeys({QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}, [this] { close(); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(&keys_, 1);
    for (QPushButton& step : steps_)
        buttons->addWidget(&step);
    buttons->addWidget(&restart_);
    buttons->addWidget(&close_);

    // The layouts make these members children of the window. Members are destroyed before the
    // QWidget base and leave their parent as they go, so Qt does not delete them a second time.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(&board_, 1);
    layout->addWidget(&count_);
    layout->addWidget(&minimum_);
    layout->addLayout(buttons);

    // The window takes every key itself: no button holds the focus for Space to press.
    setFocusPolicy(Qt::StrongFocus);
    // Fills in the texts and button states at once; otherwise they would stay blank until the
    // walk's next change.
    walkChanged();
    resize(1024, 600);
}

// A screen reader gets the spoken name, since a caption such as ">>" says little aloud.
void PresentationWindow::setupButton(QPushButton& button, const QString& caption, const QString& spokenName)
{
    button.setText(caption);
    button.setAccessibleName(spokenName);
    button.setFocusPolicy(Qt::NoFocus);
}

void PresentationWindow::addKeys(std::initializer_list<QKeySequence> keys, const std::function<void()>& action)
{
    auto* key = new QAction(this);
    key->setShortcuts(QList<QKeySequence>(keys));
    key->setShortcutContext(Qt::WindowShortcut);
    // An action's shortcuts work only once it belongs to a widget; creating it with this window as
    // parent is not enough.
    addAction(key);
    connect(key, &QAction::triggered, this, action);
}

int PresentationWindow::figurePixels(int height)
{
    // Type a fortieth of the viewing distance high: from 8 m on a 2 m wide picture 1024 pixels
    // across, 75 pixels; a tenth of the height of a 768-line picture gives 76.
    return std::max(24, height / 10);
}

void PresentationWindow::resizeEvent(QResizeEvent* event)
{
    // All type is derived from the window's height: 600 pixels give figures of 60 and small type
    // of 16. The small type stops shrinking at 12, for heights below 432.
    const int figures = figurePixels(height());
    setPixelSize(count_, figures, true);
    setPixelSize(minimum_, figures, true);
    const int small = std::max(12, height() / 36);
    setPixelSize(keys_, small, false);
    for (QPushButton* button : {&steps_[0], &steps_[1], &steps_[2], &restart_, &close_})
        setPixelSize(*button, small, false);
    QWidget::resizeEvent(event);
}

// The end of the walk is read from the main window's first step button, so that button must be up
// to date before walkChanged() is called.
bool PresentationWindow::walkOver() const
{
    return !controls_.steps[0]->isEnabled();
}

void PresentationWindow::press(int stride)
{
    // The main window's button, so that its walk is the one walk; a disabled one does nothing.
    controls_.steps[stride]->click();
}

void PresentationWindow::walkChanged()
{
    if (walkOver()) {
        count_.setText(QStringLiteral("Все пары сравнены"));
        minimum_.setText(QStringLiteral("Расстояние кода: %1").arg(state_.MinDistance));
    } else {
        count_.setText(QStringLiteral("Различий: %1").arg(state_.PairDistance));
        // UndefinedDistance marks that no minimum exists yet; it gets words so that the marker is
        // not shown as a distance.
        minimum_.setText(state_.MinDistance == UndefinedDistance
                             ? QStringLiteral("Минимум: пока нет")
                             : QStringLiteral("Минимум: %1").arg(state_.MinDistance));
    }
    // Copies the main window's button states, so the buttons here show which steps it would
    // accept.
    for (int stride = 0; stride < 3; ++stride)
        steps_[stride].setEnabled(controls_.steps[stride]->isEnabled());
    board_.setAccessibleDescription(boardDescription(state_));
    // Only queues a repaint; the board reads the shared state when it paints, so it shows the
    // state of that moment.
    board_.update();
}

void PresentationWindow::showOn(QScreen& screen)
{
    // The geometry comes before full screen, because a window fills the screen it is on.
    setGeometry(screen.geometry());
    // There is no native window before the first show, so the handle may be null; then the
    // geometry alone picks the screen.
    if (windowHandle())
        windowHandle()->setScreen(&screen);
    showFullScreen();
    raise();
    activateWindow();
}

void PresentationWindow::toggleFullScreen()
{
    // A window can be dragged to the projector's screen, then made to fill it.
    if (isFullScreen())
        showNormal();
    else
        showFullScreen();
}

} // namespace tochkomer
