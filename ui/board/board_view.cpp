// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/board_view.h"

#include "board/board_layout.h"
#include "board/board_painting.h"
#include "board/painter_canvas.h"

#include <QPainter>

namespace tochkomer {

BoardView::BoardView(const ComparisonState& state, QWidget* parent) : QWidget(parent), state_(state)
{
    setAutoFillBackground(true);
}

QRect BoardView::boardArea() const
{
    return QRect(0, board::PanelTop, width(), board::PanelBottom - board::PanelTop);
}

void BoardView::repaintBoard()
{
    // Only the board: the buttons and the status line repaint themselves as they change.
    repaint(boardArea());
}

void BoardView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PainterCanvas canvas(painter, &discs_);
    // The board takes the window's outer width, frame included.
    PaintBoard(canvas, state_, window()->frameGeometry().width());
}

} // namespace tochkomer
