// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "glyphs.h"

#include <QString>
#include <QWidget>

#include <vector>

namespace tochkomer {

// 5x7 dot matrices side by side, drawn as the board draws its dots (lit purple, dark white,
// a grey rim) but larger, each with a caption under it. Marked dots get a red rim. An
// editable grid flips a dot on a click, or on Space at the keyboard cursor, which the arrow
// keys move over all the dots; it only reports the flip, and its owner sets the new dots.
class DotGridView final : public QWidget {
    Q_OBJECT

public:
    struct Matrix {
        Glyph dots{};
        Glyph marked{};
        QString caption;
        QString spokenName; // how a screen reader names the matrix, "цифра 3"
    };

    explicit DotGridView(bool editable, QWidget* parent = nullptr);

    void setMatrices(std::vector<Matrix> matrices);
    const std::vector<Matrix>& matrices() const { return matrices_; }

    // The centre of a dot, in the widget's coordinates.
    QPoint dotCentre(int matrix, int dot) const;
    int cursorMatrix() const { return cursorMatrix_; }
    int cursorDot() const { return cursorDot_; }

    QSize sizeHint() const override;

signals:
    void dotFlipped(int matrix, int dot);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QRect dotBox(int matrix, int dot) const;
    void moveCursor(int matrix, int dot);
    void describeCursor();

    const bool editable_;
    std::vector<Matrix> matrices_;
    int cursorMatrix_ = 0;
    int cursorDot_ = 0;
};

} // namespace tochkomer
