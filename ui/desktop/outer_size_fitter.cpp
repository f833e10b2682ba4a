// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/outer_size_fitter.h"

#include <QEvent>
#include <QWidget>

namespace tochkomer {

// Watches the window's show and move events and, at the first one where a frame can be measured,
// resizes the contents once so that frame and contents together take outerSize.
OuterSizeFitter::OuterSizeFitter(QWidget& window, QSize outerSize)
    : QObject(&window), window_(window), outerSize_(outerSize)
{
    window.installEventFilter(this);
}

bool OuterSizeFitter::eventFilter(QObject* watched, QEvent* event)
{
    if (!fitted_ && (event->type() == QEvent::Show || event->type() == QEvent::Move))
        fit();
    return QObject::eventFilter(watched, event);
}

void OuterSizeFitter::fit()
{
    const QSize frame = window_.frameGeometry().size() - window_.size();
    // A zero difference means no frame has appeared, so fitted_ stays false and the next show or
    // move measures again.
    if (frame.isNull())
        return;
    fitted_ = true;
    const QSize inner = outerSize_ - frame;
    if (window_.minimumSize() == window_.maximumSize())
        window_.setFixedSize(inner);
    else
        window_.resize(inner);
}

} // namespace tochkomer
