// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "board/disc_images.h"
#include "engine/walk/comparison_state.h"

#include <QWidget>

namespace tochkomer {

// The main window's client area: the window's background with the board painted on it.
// The controls are its children, as they sit on the form.
class BoardView final : public QWidget {
    Q_OBJECT

public:
    explicit BoardView(const ComparisonState& state, QWidget* parent = nullptr);

    // Brings the board on screen up to date after a step, before returning.
    void repaintBoard();

    // The band of the client area the board covers at any width; the buttons above and the
    // status line below lie outside it.
    QRect boardArea() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const ComparisonState& state_;
    DiscImages discs_;
};

} // namespace tochkomer
