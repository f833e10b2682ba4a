// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/walk/comparison_state.h"
#include "presentation/presentation_board.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <array>
#include <functional>

class QAbstractButton;
class QScreen;

namespace tochkomer {

// What the shown walk drives: the main window's own step buttons, and a restart of its walk.
struct WalkControls {
    std::array<QAbstractButton*, 3> steps{}; // ">", ">>", ">>>"
    std::function<void()> restart;
};

// The walk shown to a class, full screen on whichever screen it is put on: the board large,
// the pair's digits captioned, the count and the minimum in type read from the back row. It
// keeps no walk of its own: its keys press the main window's buttons, and it shows the main
// window's state whenever that changes.
class PresentationWindow final : public QWidget {
    Q_OBJECT

public:
    PresentationWindow(const ComparisonState& state, WalkControls controls);

    // Shows the window full screen on `screen`.
    void showOn(QScreen& screen);
    // The main window's walk has changed: show it as it is now.
    void walkChanged();

    PresentationBoard& board() { return board_; }
    QString countText() const { return count_.text(); }
    QString minimumText() const { return minimum_.text(); }

    // The type of the count and the minimum for a screen `height` pixels high.
    static int figurePixels(int height);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void addKeys(std::initializer_list<QKeySequence> keys, const std::function<void()>& action);
    void setupButton(QPushButton& button, const QString& caption, const QString& spokenName);
    void press(int stride);
    bool walkOver() const;
    void toggleFullScreen();

    const ComparisonState& state_;
    const WalkControls controls_;
    PresentationBoard board_;
    QLabel count_;
    QLabel minimum_;
    QLabel keys_;
    std::array<QPushButton, 3> steps_;
    QPushButton restart_;
    QPushButton close_;
};

} // namespace tochkomer
