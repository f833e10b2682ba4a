// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/dot_grid_view.h"

#include "board/dot_grid_accessible.h"

#include "board/colors.h"
#include "desktop/system_colors.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace tochkomer {

namespace {

// Every length is in steps of the dot pitch; the dot, the gap between matrices and the margin
// are fixed fractions of it, so a grid looks the same at any size.
constexpr int MinimumPitch = 10;
// Pitches are in pixels: sizeHint() asks for the preferred one, while arrange() searches from the
// maximum down to the minimum.
constexpr int PreferredPitch = 14;
constexpr int MaximumPitch = 40;
constexpr int Margin = 4;

int dotSize(int pitch)
{
    // Whole-number division: pitch 14 gives a dot of 11, pitch 10 gives 110 / 14 = 7.
    return pitch * 11 / 14;
}
int matrixWidth(int pitch)
{
    // The last dot adds only its own size, not a full pitch: at pitch 14, 14 * 4 + 11 = 67.
    return pitch * (GlyphColumns - 1) + dotSize(pitch);
}
int matrixHeight(int pitch)
{
    return pitch * (GlyphRows - 1) + dotSize(pitch);
}
int matrixGap(int pitch)
{
    // At pitch 14 this is 18 pixels; rows of matrices are set half as far apart.
    return pitch * 9 / 7;
}
// The band left of a matrix's rows and above its columns that holds their numbers, by which the
// texts name a dot ("3.2": row 3, column 2), as the printed cards' grids are numbered.
int numberBand(int pitch)
{
    return pitch * 5 / 7;
}

} // namespace

DotGridView::DotGridView(bool editable, QWidget* parent) : QWidget(parent), editable_(editable)
{
    // Once for the program: an editable grid is a table of dots to a screen reader.
    static const bool tableForReaders = (QAccessible::installFactory(dotGridAccessible), true);
    Q_UNUSED(tableForReaders);
    // Only an editable grid has a cursor, so only it takes the focus, by click or Tab.
    setFocusPolicy(editable ? Qt::StrongFocus : Qt::NoFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    arrange();
}

void DotGridView::setMatrices(std::vector<Matrix> matrices)
{
    const bool countChanged = matrices.size() != matrices_.size();
    matrices_ = std::move(matrices);
    // The cursor's matrix may no longer exist when the count changes, so it returns to the first.
    // cursorDot_ can stay, as every matrix has the same number of dots. With an equal count the
    // layout is unaffected by the new contents and is kept.
    if (countChanged) {
        cursorMatrix_ = 0;
        updateGeometry();
        arrange();
    }
    // Has to follow the cursor reset above, because it indexes matrices_ with cursorMatrix_.
    describeCursor();
    // A flip comes back as new words of the same count: the cursor's dot changed state.
    if (!countChanged && hasFocus())
        announceCursorCell(*this, true);
    update();
}

// The size needed for perRow matrices a line at the given pitch. It must add up the same parts as
// matrixRect(), or the grid would be cut off or sit off centre. Ten matrices in one row at pitch
// 14 are 2 * 4 + 10 * (10 + 67) + 9 * 18 = 940 pixels wide.
QSize DotGridView::extent(int perRow, int pitch) const
{
    // Rounds up, so a part-filled last row counts: three matrices at two a row need two rows.
    const int rows = (count() + perRow - 1) / perRow;
    const int captionHeight = fontMetrics().height() + 2;
    return QSize(2 * Margin + perRow * (numberBand(pitch) + matrixWidth(pitch)) + (perRow - 1) * matrixGap(pitch),
                 2 * Margin + rows * (numberBand(pitch) + matrixHeight(pitch) + captionHeight) +
                     (rows - 1) * matrixGap(pitch) / 2);
}

QSize DotGridView::sizeHint() const
{
    // count() is at least 1, so an empty grid still asks for room for one matrix.
    return extent(count(), PreferredPitch);
}

QSize DotGridView::minimumSizeHint() const
{
    // Two rows where there are many matrices: the narrowest that still reads well.
    const int perRow = count() > 5 ? (count() + 1) / 2 : count();
    return extent(perRow, MinimumPitch);
}

void DotGridView::arrange()
{
    // One row, or two where that lets the dots be larger: the largest pitch that fits. Where
    // neither fits (the widget is below its minimum), the more compact arrangement.
    Arrangement best;
    // Tells whether the best arrangement so far fits the widget, which counts for more than its
    // pitch.
    bool bestFits = false;
    for (int perRow : {count(), (count() + 1) / 2}) {
        int pitch = MaximumPitch;
        // The search stops at the minimum pitch whether or not that fits, hence the separate test
        // after it.
        while (pitch > MinimumPitch && !QRect(QPoint(), size()).contains(QRect(QPoint(), extent(perRow, pitch))))
            --pitch;
        const bool fits = QRect(QPoint(), size()).contains(QRect(QPoint(), extent(perRow, pitch)));
        // Fitting beats not fitting. Between two that fit, the larger pitch wins and a tie keeps
        // the single row. When neither fits, both stand at the minimum pitch and fewer matrices
        // per row wins.
        const bool better = fits && !bestFits ? true
                            : fits == bestFits ? pitch > best.pitch || (!fits && perRow < best.perRow)
                                               : false;
        // A pitch of 0 means no candidate has been taken yet, so the first one is always accepted.
        if (best.pitch == 0 || better) {
            best = {perRow, pitch, {}};
            bestFits = fits;
        }
    }
    const QSize used = extent(best.perRow, best.pitch);
    // In a widget that is too small the origin stays at 0, so the overflow is lost at the right
    // and bottom and not at the first matrix.
    best.origin = QPoint(std::max(0, (width() - used.width()) / 2), std::max(0, (height() - used.height()) / 2));
    arrangement_ = best;
}

void DotGridView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    arrange();
}

void DotGridView::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The caption height comes from the font, so a new font changes both the size hints and the
    // pitch that fits.
    if (event->type() == QEvent::FontChange) {
        updateGeometry();
        arrange();
    }
}

// Covers the dots alone; the number band lies outside it to the left and above, the caption below.
// At pitch 14 the second matrix in a row starts 4 + 10 + (10 + 67 + 18) = 109 pixels right of the
// origin.
QRect DotGridView::matrixRect(int matrix) const
{
    const Arrangement& at = arrangement_;
    const int captionHeight = fontMetrics().height() + 2;
    const int row = matrix / at.perRow;
    const int column = matrix % at.perRow;
    const int band = numberBand(at.pitch);
    return QRect(at.origin.x() + Margin + band + column * (band + matrixWidth(at.pitch) + matrixGap(at.pitch)),
                 at.origin.y() + Margin + band +
                     row * (band + matrixHeight(at.pitch) + captionHeight + matrixGap(at.pitch) / 2),
                 matrixWidth(at.pitch), matrixHeight(at.pitch));
}

QRect DotGridView::captionRect(int matrix) const
{
    const QRect word = matrixRect(matrix);
    const int gap = word.width() / 4;
    // The box is a quarter of the matrix wider on each side, for captions longer than the matrix.
    // QRect::bottom() is the last row inside the rectangle, hence the + 1.
    return QRect(word.left() - gap, word.bottom() + 1, word.width() + 2 * gap, fontMetrics().height() + 2);
}

// Painting, mouse hits and the screen reader's cell rectangles all use this, so they stay in
// agreement. Dot 7 at pitch 14 lies 28 pixels right and 14 down from the matrix corner.
QRect DotGridView::dotRect(int matrix, int dot) const
{
    const QRect word = matrixRect(matrix);
    const int pitch = arrangement_.pitch;
    return QRect(word.left() + pitch * (dot % GlyphColumns), word.top() + pitch * (dot / GlyphColumns),
                 dotSize(pitch), dotSize(pitch));
}

QPoint DotGridView::dotCentre(int matrix, int dot) const
{
    return dotRect(matrix, dot).center();
}

void DotGridView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor rim = toQColor(clMedGray);
    // Grows with the dots but never below 2 pixels: 2 at pitch 14, 5 at pitch 40.
    const int changeRing = std::max(2, arrangement_.pitch / 7);
    for (int m = 0; m < int(matrices_.size()); ++m) {
        const Matrix& matrix = matrices_[m];
        for (int dot = 0; dot < GlyphDots; ++dot) {
            // The half-pixel inset keeps a 1-pixel antialiased rim inside the dot's box.
            const QRectF box = QRectF(dotRect(m, dot)).adjusted(0.5, 0.5, -0.5, -0.5);
            painter.setBrush(toQColor(matrix.dots[dot] ? clPurple : clWhite));
            painter.setPen(matrix.marked[dot] ? QPen(toQColor(clRed), 2) : QPen(rim, 1));
            painter.drawEllipse(box);
            if (matrix.changed[dot]) {
                // The ring is drawn unfilled and outside the dot, so the dot's state and any red
                // rim remain visible.
                painter.setBrush(Qt::NoBrush);
                painter.setPen(QPen(toQColor(clBlue), changeRing));
                painter.drawEllipse(box.adjusted(-changeRing, -changeRing, changeRing, changeRing));
            }
        }
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(captionRect(m), Qt::AlignCenter, matrix.caption);
        paintNumbers(painter, m);
    }
    // Drawn after all the matrices so that no neighbouring dot covers the frame.
    if (editable_ && hasFocus() && !matrices_.empty()) {
        // A thick frame in the highlight colour, with a contrasting inner line, so that the
        // cursor shows on a lit dot and on a dark one alike.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setBrush(Qt::NoBrush);
        const int around = (arrangement_.pitch - dotSize(arrangement_.pitch)) / 2 + 1;
        const QRect cursor = dotRect(cursorMatrix_, cursorDot_).adjusted(-around, -around, around, around);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 3));
        painter.drawRect(cursor);
        painter.setPen(QPen(palette().color(QPalette::HighlightedText), 1));
        painter.drawRect(cursor.adjusted(2, 2, -2, -2));
    }
}

void DotGridView::paintNumbers(QPainter& painter, int matrix) const
{
    const int pitch = arrangement_.pitch;
    const int band = numberBand(pitch);
    QFont small = font();
    // Half the pitch, but at least 7 pixels so that the numbers stay legible.
    small.setPixelSize(std::max(7, pitch / 2));
    // Saved and restored so that the small font does not reach the next matrix's caption.
    painter.save();
    painter.setFont(small);
    painter.setPen(palette().color(QPalette::PlaceholderText));
    for (int row = 0; row < GlyphRows; ++row) {
        // The first dot of each row, and below the first dot of each column, places the number
        // beside it.
        const QRect dot = dotRect(matrix, row * GlyphColumns);
        painter.drawText(QRect(dot.left() - band - 1, dot.top(), band, dot.height()), Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(row + 1));
    }
    for (int column = 0; column < GlyphColumns; ++column) {
        const QRect dot = dotRect(matrix, column);
        painter.drawText(QRect(dot.left() - pitch / 2, dot.top() - band - 1, dot.width() + pitch, band),
                         Qt::AlignHCenter | Qt::AlignBottom, QString::number(column + 1));
    }
    painter.restore();
}

void DotGridView::mousePressEvent(QMouseEvent* event)
{
    if (!editable_ || event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    for (int m = 0; m < int(matrices_.size()); ++m) {
        for (int dot = 0; dot < GlyphDots; ++dot) {
            // A click one pixel outside the dot still counts. Neighbouring dots are at least 3
            // pixels apart at every pitch used, so these areas do not overlap.
            if (dotRect(m, dot).adjusted(-1, -1, 1, 1).contains(event->position().toPoint())) {
                // The cursor moves before the signal, so an owner that answers with setMatrices()
                // has the clicked dot described.
                moveCursor(m, dot);
                emit dotFlipped(m, dot);
                // The owner may have replaced matrices_ while handling the signal, so the loop
                // ends here.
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
    // Splits a running column back into matrix and dot: across 7 in row 1 is matrix 1, dot 1 * 5 +
    // 2 = 7.
    const auto at = [](int across, int row) { return std::pair(across / GlyphColumns, row * GlyphColumns + across % GlyphColumns); };
    std::pair<int, int> next{cursorMatrix_, cursorDot_};
    switch (event->key()) {
    // Movement stops at the outer edges and does not wrap to another row of dots. The order is
    // that of the matrices, so Right also leads from the end of the upper line of matrices to the
    // start of the lower one.
    case Qt::Key_Left: next = at(std::max(across - 1, 0), row); break;
    case Qt::Key_Right: next = at(std::min(across + 1, lastAcross), row); break;
    case Qt::Key_Up: next = at(across, std::max(row - 1, 0)); break;
    case Qt::Key_Down: next = at(across, std::min(row + 1, GlyphRows - 1)); break;
    // Home and End stay within the current matrix.
    case Qt::Key_Home: next = at(cursorMatrix_ * GlyphColumns, row); break;
    case Qt::Key_End: next = at(cursorMatrix_ * GlyphColumns + GlyphColumns - 1, row); break;
    case Qt::Key_Space:
        // The dots are not changed here; the new state arrives through setMatrices(), which also
        // describes and announces it.
        emit dotFlipped(cursorMatrix_, cursorDot_);
        return;
    default:
        return QWidget::keyPressEvent(event);
    }
    moveCursor(next.first, next.second);
}

void DotGridView::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // The cursor frame is painted only with the focus, so gaining or losing it needs a repaint.
    update();
}

void DotGridView::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

void DotGridView::resetCursor()
{
    cursorMatrix_ = 0;
    cursorDot_ = 0;
    update();
}

// Expects a place inside the grid: the mouse handler passes a dot it has just hit, the key handler
// clamped values.
void DotGridView::moveCursor(int matrix, int dot)
{
    cursorMatrix_ = matrix;
    cursorDot_ = dot;
    describeCursor();
    if (hasFocus())
        announceCursorCell(*this, false);
    update();
}

void DotGridView::describeCursor()
{
    // A read-only grid returns here, so a description set by its owner is not overwritten.
    if (!editable_ || matrices_.empty())
        return;
    const Matrix& matrix = matrices_[cursorMatrix_];
    setAccessibleDescription(QStringLiteral("%1, строка %2, столбец %3: %4%5")
                                 .arg(matrix.spokenName)
                                 .arg(cursorDot_ / GlyphColumns + 1)
                                 .arg(cursorDot_ % GlyphColumns + 1)
                                 .arg(matrix.dots[cursorDot_] ? QStringLiteral("горит") : QStringLiteral("не горит"))
                                 .arg(matrix.changed[cursorDot_] ? QStringLiteral(", изменена")
                                      : matrix.marked[cursorDot_] ? QStringLiteral(", искажена")
                                                                  : QString()));
}

} // namespace tochkomer
