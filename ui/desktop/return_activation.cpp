// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/return_activation.h"

#include <QEvent>
#include <QWidget>

namespace tochkomer {

ReturnActivation::ReturnActivation(QWidget& leader) : QObject(&leader), leader_(leader) {}

void ReturnActivation::watch(QWidget& companion)
{
    companion.installEventFilter(this);
}

bool ReturnActivation::eventFilter(QObject* watched, QEvent* event)
{
    // Companions hidden because the leader went down stay out of it.
    if (event->type() == QEvent::Hide && !event->spontaneous() && leader_.isVisible() && !leader_.isMinimized())
        leader_.activateWindow();
    return QObject::eventFilter(watched, event);
}

} // namespace tochkomer
