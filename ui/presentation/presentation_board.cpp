// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/presentation_board.h"

#include "board/board_layout.h"
#include "board/board_painting.h"
#include "presentation/scaled_canvas.h"

#include <QPainter>

namespace tochkomer {

namespace {

// The width the main window's board is painted at: its panel then holds every dot.
constexpr int BoardWidth = 646;

} // namespace

PresentationBoard::PresentationBoard(const ComparisonState& state, QWidget* parent) : QWidget(parent), state_(state)
{
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
}

QString PresentationBoard::caption(const ComparisonState& state, PairGrid grid)
{
    switch (grid) {
    case PairGrid::First:
        return QStringLiteral("Цифра %1").arg(state.FirstDigit);
    case PairGrid::Second:
        return QStringLiteral("Цифра %1").arg(state.SecondDigit);
    case PairGrid::Differences:
        return QStringLiteral("Различия");
    }
    return {};
}

void PresentationBoard::paintEvent(QPaintEvent*)
{
    const PresentationLayout layout = currentLayout();
    QPainter painter(this);
    // The board's own painting, once for each part, each through a window of its own.
    const auto paintPart = [&](const QRectF& source, const QRectF& target) {
        painter.save();
        ScaledCanvas canvas(painter, source, target);
        PaintBoard(canvas, state_, BoardWidth);
        painter.restore();
    };
    paintPart(rowSource(), layout.row);
    for (int grid = 0; grid < PairGridCount; ++grid) {
        paintPart(gridSource(PairGrid(grid)), layout.grids[grid]);
        paintCaption(painter, layout.captions[grid], caption(state_, PairGrid(grid)), layout.captionPixels);
    }
    paintCurrentDot(painter, layout);
}

void PresentationBoard::paintCaption(QPainter& painter, const QRectF& band, const QString& text, int pixels) const
{
    QFont type = font();
    type.setBold(true);
    type.setPixelSize(pixels);
    // Narrowed only as far as the band needs: the neighbours' captions must stay apart.
    const qreal room = band.width() * 0.95;
    const qreal wide = QFontMetricsF(type).horizontalAdvance(text);
    if (wide > room)
        type.setPixelSize(std::max(8, int(pixels * room / wide)));
    painter.setFont(type);
    painter.setPen(Qt::black);
    painter.drawText(band, Qt::AlignHCenter | Qt::AlignBottom, text);
}

void PresentationBoard::paintCurrentDot(QPainter& painter, const PresentationLayout& layout) const
{
    if (state_.StepPos < 1 || state_.StepPos > GlyphDots)
        return;
    const int row = rowOf(state_.StepPos);
    const int column = columnOf(state_.StepPos);
    // Red and purple look alike on a washed-out projector; a black ring does not.
    for (const PairGrid grid : {PairGrid::First, PairGrid::Second, PairGrid::Differences}) {
        const QRectF shown = layout.grids[int(grid)];
        const qreal scale = shown.width() / gridSource(grid).width();
        const qreal radius = board::DotPitch * scale * 0.5;
        QPen ring(Qt::black, std::max(2.0, scale * 0.8));
        if (grid == PairGrid::Differences)
            ring.setStyle(Qt::DashLine);
        painter.setPen(ring);
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(dotCentre(shown, grid, row, column), radius, radius);
    }
}

} // namespace tochkomer
