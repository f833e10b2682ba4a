// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace tochkomer {

// Where a new window of `size` goes so that it hides as little of `keepVisible` (another
// window's frame) as it can, within `available` (the screen less its panels): beside it, to
// the right, left, below or above, whichever hides nothing; else wherever it hides the least.
QPoint placeBeside(QRect keepVisible, QSize size, QRect available);

// Gives a window that was never shown its size hint, as far as the screen allows, and puts it
// beside `leader` (placeBeside). Before it is shown it has no frame: it counts the leader's.
void placeNewWindow(QWidget& window, const QWidget& leader);

} // namespace tochkomer
