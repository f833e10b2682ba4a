// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

class QGraphicsView;

namespace tochkomer {

// `view` drawn afresh, whole, into an image at least `width` pixels wide and twice its own size,
// in its own proportions on white: its lines and letters grow with it, as on a high-density
// screen.
QImage printedView(QGraphicsView& view, int width);

} // namespace tochkomer
