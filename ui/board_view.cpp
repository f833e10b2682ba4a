#include "board_view.h"

#include "board_layout.h"
#include "board_painting.h"
#include "painter_canvas.h"

#include <QPaintEvent>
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

QRect BoardView::pairArea()
{
    return QRect(board::FirstMatrixLeft, board::MatrixTop, board::PairMatricesRight - board::FirstMatrixLeft,
                 board::PairMatricesBottom - board::MatrixTop);
}

void BoardView::repaintBoard()
{
    // Painting clips to this, which spares most of the 455 discs' drawing.
    repaint(pairArea());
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
