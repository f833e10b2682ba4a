// SPDX-License-Identifier: GPL-3.0-or-later
#include "lab/dot_grid_view.h"

#include "board/colors.h"
#include "desktop/system_colors.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace tochkomer {

namespace {

// Draws dot matrices in a row and turns clicks and keys into flip signals. The constants here and
// dotBox give one geometry to painting, hit testing and dotCentre, so a dot is clicked where it is
// drawn. A click or Space only emits dotFlipped; the picture changes when setMatrices brings new
// dots. The cursor is a matrix index plus a row-major dot index, and moving it or replacing the
// matrices refreshes both the accessible description and the picture.
constexpr int Dot = 11;
constexpr int Pitch = 14;
constexpr int Margin = 4;
// The last column adds its dot but no spacing after it: with 5 columns, 14 * 4 + 11 = 67 pixels.
constexpr int MatrixWidth = Pitch * (GlyphColumns - 1) + Dot;
constexpr int MatrixHeight = Pitch * (GlyphRows - 1) + Dot;
constexpr int MatrixGap = 18;
constexpr int CaptionHeight = 18;

} // namespace

DotGridView::DotGridView(bool editable, QWidget* parent) : QWidget(parent), editable_(editable)
{
    setFocusPolicy(editable ? Qt::StrongFocus : Qt::NoFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void DotGridView::setMatrices(std::vector<Matrix> matrices)
{
    // Compared before the move below replaces the old list.
    const bool countChanged = matrices.size() != matrices_.size();
    matrices_ = std::move(matrices);
    if (countChanged) {
        // The old index could lie past the end of a shorter list. With an equal count the cursor
        // stays put, so flipping a dot does not lose the user's place.
        cursorMatrix_ = 0;
        updateGeometry();
    }
    describeCursor();
    update();
}

QSize DotGridView::sizeHint() const
{
    // An empty grid still asks for the room of one matrix; a count of 0 would subtract a gap from
    // the width.
    const int count = std::max<int>(int(matrices_.size()), 1);
    return QSize(2 * Margin + count * MatrixWidth + (count - 1) * MatrixGap,
                 2 * Margin + MatrixHeight + CaptionHeight);
}

QRect DotGridView::dotBox(int matrix, int dot) const
{
    // With 5 columns, dot 7 of matrix 1 is in row 1, column 2: x = 4 + 85 + 28 = 117, y = 4 + 14 =
    // 18.
    return QRect(Margin + matrix * (MatrixWidth + MatrixGap) + Pitch * (dot % GlyphColumns),
                 Margin + Pitch * (dot / GlyphColumns), Dot, Dot);
}

QPoint DotGridView::dotCentre(int matrix, int dot) const
{
    return dotBox(matrix, dot).center();
}

void DotGridView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor rim = toQColor(clMedGray);
    for (int m = 0; m < int(matrices_.size()); ++m) {
        const Matrix& matrix = matrices_[m];
        for (int dot = 0; dot < GlyphDots; ++dot) {
            // The half-pixel inset keeps the 1-pixel rim, which is centred on the outline, inside
            // the dot's box.
            const QRectF box = QRectF(dotBox(m, dot)).adjusted(0.5, 0.5, -0.5, -0.5);
            painter.setBrush(toQColor(matrix.dots[dot] ? clPurple : clWhite));
            painter.setPen(matrix.marked[dot] ? QPen(toQColor(clRed), 2) : QPen(rim, 1));
            painter.drawEllipse(box);
        }
        // Half a gap is added on either side, so neighbouring captions meet without overlapping.
        const QRect caption(Margin + m * (MatrixWidth + MatrixGap) - MatrixGap / 2, Margin + MatrixHeight,
                            MatrixWidth + MatrixGap, CaptionHeight);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(caption, Qt::AlignCenter, matrix.caption);
    }
    if (editable_ && hasFocus() && !matrices_.empty()) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.drawRect(dotBox(cursorMatrix_, cursorDot_).adjusted(-2, -2, 2, 2));
    }
}

void DotGridView::mousePressEvent(QMouseEvent* event)
{
    if (!editable_ || event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    for (int m = 0; m < int(matrices_.size()); ++m) {
        for (int dot = 0; dot < GlyphDots; ++dot) {
            // The extra pixel on each side makes a target 13 pixels wide on a pitch of 14, so
            // targets never overlap and a click matches one dot at most.
            if (dotBox(m, dot).adjusted(-1, -1, 1, 1).contains(event->position().toPoint())) {
                // The cursor moves before the signal, so an owner that answers at once with
                // setMatrices gets the clicked dot described.
                moveCursor(m, dot);
                emit dotFlipped(m, dot);
                return;
            }
        }
    }
}

void DotGridView::keyPressEvent(QKeyEvent* event)
{
    if (!editable_ || matrices_.empty())
        return QWidget::keyPressEvent(event);
    const int row = cursorDot_ / GlyphColumns;
    const int column = cursorDot_ % GlyphColumns;
    // Left and right run on across the matrices, as along a line of text.
    const int across = cursorMatrix_ * GlyphColumns + column;
    const int lastAcross = int(matrices_.size()) * GlyphColumns - 1;
    // Splits a column counted over all matrices back into matrix and dot: with 5 columns, across 7
    // in row 2 gives matrix 1, dot 2 * 5 + 2 = 12.
    const auto at = [](int across, int row) { return std::pair(across / GlyphColumns, row * GlyphColumns + across % GlyphColumns); };
    std::pair<int, int> next{cursorMatrix_, cursorDot_};
    switch (event->key()) {
    case Qt::Key_Left: next = at(std::max(across - 1, 0), row); break;
    case Qt::Key_Right: next = at(std::min(across + 1, lastAcross), row); break;
    case Qt::Key_Up: next = at(across, std::max(row - 1, 0)); break;
    case Qt::Key_Down: next = at(across, std::min(row + 1, GlyphRows - 1)); break;
    // Home and End stay within the current matrix, while Left and Right cross into the next one.
    case Qt::Key_Home: next = at(cursorMatrix_ * GlyphColumns, row); break;
    case Qt::Key_End: next = at(cursorMatrix_ * GlyphColumns + GlyphColumns - 1, row); break;
    case Qt::Key_Space:
        emit dotFlipped(cursorMatrix_, cursorDot_);
        return;
    default:
        return QWidget::keyPressEvent(event);
    }
    moveCursor(next.first, next.second);
}

void DotGridView::moveCursor(int matrix, int dot)
{
    cursorMatrix_ = matrix;
    cursorDot_ = dot;
    describeCursor();
    update();
}

void DotGridView::describeCursor()
{
    if (!editable_ || matrices_.empty())
        return;
    const Matrix& matrix = matrices_[cursorMatrix_];
    // Rows and columns are spoken from 1: with 5 columns, dot 12 is row 3, column 3.
    setAccessibleDescription(QStringLiteral("%1, строка %2, столбец %3: %4")
                                 .arg(matrix.spokenName)
                                 .arg(cursorDot_ / GlyphColumns + 1)
                                 .arg(cursorDot_ % GlyphColumns + 1)
                                 .arg(matrix.dots[cursorDot_] ? QStringLiteral("горит") : QStringLiteral("не горит")));
}

} // namespace tochkomer
