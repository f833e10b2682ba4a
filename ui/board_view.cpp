#include "board_view.h"

#include "board_painting.h"
#include "painter_canvas.h"

#include <QPaintEvent>
#include <QPainter>

namespace tochkomer {

namespace {
constexpr int BoardTop = 77;
constexpr int BoardBottom = 255;
} // namespace

BoardView::BoardView(const ComparisonState& state, QWidget* parent) : QWidget(parent), state_(state)
{
    setAutoFillBackground(true);
}

QRect BoardView::boardArea() const
{
    return QRect(0, BoardTop, width(), BoardBottom - BoardTop);
}

void BoardView::repaintBoard()
{
    repaint(boardArea());
}

void BoardView::paintEvent(QPaintEvent* event)
{
    // A button or the status line repainting over the background needs no board.
    if (!event->region().intersects(boardArea()))
        return;
    QPainter painter(this);
    PainterCanvas canvas(painter);
    // The board takes the window's outer width, frame included.
    PaintBoard(canvas, state_, window()->frameGeometry().width());
}

} // namespace tochkomer
