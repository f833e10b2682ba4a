// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/walk/glyphs.h"

#include <QString>
#include <QWidget>

#include <vector>

class QPainter;

namespace tochkomer {

// 5x7 dot matrices, each with its rows and columns numbered and a caption under it, drawn as the board draws its dots (lit
// purple, dark white, a grey rim) but larger. The dots grow with the widget, and where one row
// of matrices would make them too small the matrices wrap into two rows. Marked dots get a red
// rim, and changed dots (say, those that differ from the program's font) a blue ring. An
// editable grid flips a dot on a click, or on Space at the keyboard cursor, which the arrow keys
// move over all the dots; it only reports the flip, and its owner sets the new dots.
class DotGridView final : public QWidget {
    Q_OBJECT

public:
    struct Matrix {
        Glyph dots{};
        Glyph marked{};
        QString caption;
        QString spokenName; // how a screen reader names the matrix, "цифра 3"
        Glyph changed{};
    };

    explicit DotGridView(bool editable, QWidget* parent = nullptr);

    void setMatrices(std::vector<Matrix> matrices);
    const std::vector<Matrix>& matrices() const { return matrices_; }

    // Where things are drawn, in the widget's coordinates.
    QPoint dotCentre(int matrix, int dot) const;
    QRect dotRect(int matrix, int dot) const;
    QRect matrixRect(int matrix) const;
    QRect captionRect(int matrix) const;

    bool isEditable() const { return editable_; }
    int cursorMatrix() const { return cursorMatrix_; }
    int cursorDot() const { return cursorDot_; }
    // Back to the first matrix's first dot, as for a new task.
    void resetCursor();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void dotFlipped(int matrix, int dot);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The matrices' arrangement at one size: how many in a row, the dot pitch, the offset that
    // centres them.
    struct Arrangement {
        int perRow = 1;
        int pitch = 0;
        QPoint origin;
    };
    void arrange();
    void paintNumbers(QPainter& painter, int matrix) const;
    QSize extent(int perRow, int pitch) const;
    int count() const { return std::max<int>(int(matrices_.size()), 1); }
    void moveCursor(int matrix, int dot);
    void describeCursor();

    const bool editable_;
    std::vector<Matrix> matrices_;
    Arrangement arrangement_;
    int cursorMatrix_ = 0;
    int cursorDot_ = 0;
};

} // namespace tochkomer
