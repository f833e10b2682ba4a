// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/screen_fitter.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace tochkomer {

// The filter sees the window's own events and hands them to fit(), which measures the frame, then
// shrinks the window, then moves it. framed_ links the two: until a frame has been measured, moves
// and resizes fit again. Hiding clears it, so the next showing starts afresh.
ScreenFitter::ScreenFitter(QWidget& window) : QObject(&window), window_(window)
{
    window.installEventFilter(this);
}

bool ScreenFitter::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
        fit();
        break;
    case QEvent::Move:
    case QEvent::Resize:
        // Once a frame is known, the user can drag the window partly off the screen without it
        // being pulled back.
        if (!framed_ && window_.isVisible())
            fit();
        break;
    case QEvent::Hide:
        framed_ = false;
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void ScreenFitter::fit()
{
    const QSize frame = window_.frameGeometry().size() - window_.size();
    framed_ = !frame.isNull();
    const QRect screen = window_.screen()->availableGeometry();
    // The minimum size is applied last, so it wins over a smaller screen.
    const QSize inner = window_.size().boundedTo(screen.size() - frame).expandedTo(window_.minimumSize());
    if (inner != window_.size())
        window_.resize(inner);
    const QSize outer = inner + frame;
    const QPoint at = window_.frameGeometry().topLeft();
    // QRect::right() is left + width - 1, hence the + 1: on a screen 0 to 1919, an 800-wide window
    // at 1500 moves to 1120. For a window wider than the screen, std::max keeps the bounds in
    // order, as std::clamp requires, and the left edge stays in view.
    const QPoint inside(std::clamp(at.x(), screen.left(), std::max(screen.left(), screen.right() + 1 - outer.width())),
                        std::clamp(at.y(), screen.top(), std::max(screen.top(), screen.bottom() + 1 - outer.height())));
    if (inside != at)
        window_.move(inside);
}

} // namespace tochkomer
