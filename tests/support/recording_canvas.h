// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "board/canvas.h"

#include <vector>

namespace tochkomer::testing {

// Keeps every shape drawn, with the colours in force when it was drawn.
class RecordingCanvas final : public Canvas {
public:
    enum class Shape { Rectangle, Ellipse };
    struct Op {
        Shape shape;
        int x1, y1, x2, y2;
        TColor brush, pen;
    };

    void setBrushColor(TColor color) override { brush_ = color; }
    void setPenColor(TColor color) override { pen_ = color; }
    void Rectangle(int x1, int y1, int x2, int y2) override { add(Shape::Rectangle, x1, y1, x2, y2); }
    void Ellipse(int x1, int y1, int x2, int y2) override { add(Shape::Ellipse, x1, y1, x2, y2); }

    std::vector<Op> ops;

private:
    void add(Shape shape, int x1, int y1, int x2, int y2) { ops.push_back({shape, x1, y1, x2, y2, brush_, pen_}); }

    // Deliberately odd starting colours, so a shape drawn before its colour is set shows up.
    TColor brush_ = 0x123456;
    TColor pen_ = 0x654321;
};

} // namespace tochkomer::testing
