// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/window_placement.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <array>

namespace tochkomer {

namespace {

// `at` moved the least that keeps a window of `size` inside `available`, or at its top left
// where it is larger.
QPoint clamped(QPoint at, QSize size, QRect available)
{
    // right() is the last pixel inside, hence the + 1: with x from 0 to 999 and a width of 300 the
    // limit is 700, so 850 becomes 700. The outer max wins: a width of 1200 gives a limit of -200,
    // and the result is 0.
    return QPoint(std::max(available.left(), std::min(at.x(), available.right() + 1 - size.width())),
                  std::max(available.top(), std::min(at.y(), available.bottom() + 1 - size.height())));
}

} // namespace

QPoint placeBeside(QRect keepVisible, QSize size, QRect available)
{
    const std::array<QPoint, 4> candidates{
        QPoint(keepVisible.right() + 1, keepVisible.top()),
        QPoint(keepVisible.left() - size.width(), keepVisible.top()),
        QPoint(keepVisible.left(), keepVisible.bottom() + 1),
        QPoint(keepVisible.left(), keepVisible.top() - size.height()),
    };
    QPoint best;
    long long leastHidden = -1;
    for (const QPoint candidate : candidates) {
        const QPoint at = clamped(candidate, size, available);
        const QRect hidden = QRect(at, size) & keepVisible;
        const long long area = hidden.isEmpty() ? 0 : (long long)hidden.width() * hidden.height();
        // The strict < keeps the earlier candidate on a tie, so the order of the array is the
        // order of preference. -1 means nothing measured yet.
        if (leastHidden < 0 || area < leastHidden) {
            leastHidden = area;
            best = at;
        }
    }
    return best;
}

void placeNewWindow(QWidget& window, const QWidget& leader)
{
    const QRect available = leader.screen()->availableGeometry();
    const QSize frame = leader.frameGeometry().size() - leader.size();
    // The size hint covers the contents only, so the frame is taken off the screen area here and
    // added again for the placement.
    const QSize wanted = window.sizeHint().boundedTo(available.size() - frame);
    window.resize(wanted);
    window.move(placeBeside(leader.frameGeometry(), wanted + frame, available));
}

} // namespace tochkomer
