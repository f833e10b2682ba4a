// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QSize>

class QWidget;

namespace tochkomer {

// A window's design size is its outer size, frame included. Where a window manager draws the
// frame, the window shrinks by it once, when the frame first shows up: on show, or on the
// move the manager makes as it adopts the window. A fixed-size window stays fixed; where
// nothing draws a frame, the window keeps the whole size.
class OuterSizeFitter final : public QObject {
public:
    OuterSizeFitter(QWidget& window, QSize outerSize);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fit();

    QWidget& window_;
    const QSize outerSize_;
    bool fitted_ = false;
};

} // namespace tochkomer
