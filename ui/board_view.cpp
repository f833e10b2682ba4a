#include "board_view.h"

#include "board_painting.h"
#include "painter_canvas.h"

#include <QPainter>

namespace tochkomer {

namespace {
// The rows the board covers at any width; the buttons above and the status line below lie
// outside, so a step repaints only the board.
constexpr int BoardTop = 77;
constexpr int BoardBottom = 255;
} // namespace

BoardView::BoardView(const ComparisonState& state, QWidget* parent) : QWidget(parent), state_(state)
{
    setAutoFillBackground(true);
}

void BoardView::repaintBoard()
{
    repaint(0, BoardTop, width(), BoardBottom - BoardTop);
}

void BoardView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PainterCanvas canvas(painter);
    // The board takes the window's outer width, frame included.
    PaintBoard(canvas, state_, window()->frameGeometry().width());
}

} // namespace tochkomer
