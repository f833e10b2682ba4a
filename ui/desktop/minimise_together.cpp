// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/minimise_together.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <algorithm>

namespace tochkomer {

MinimiseTogether::MinimiseTogether(QWidget& leader) : QObject(&leader), leader_(leader), stacking_{&leader}
{
    leader.installEventFilter(this);
}

void MinimiseTogether::addCompanion(QWidget& window)
{
    stacking_.insert(stacking_.begin(), &window);
    window.installEventFilter(this);
}

bool MinimiseTogether::eventFilter(QObject* watched, QEvent* event)
{
    // While the program is down, activations are the window manager's passing moves.
    if (event->type() == QEvent::WindowActivate && !minimised_) {
        putOnTop(static_cast<QWidget*>(watched));
    } else if (event->type() == QEvent::WindowStateChange) {
        if (watched == &leader_)
            leaderStateChanged();
        else
            companionStateChanged(static_cast<QWidget&>(*watched));
    }
    return QObject::eventFilter(watched, event);
}

void MinimiseTogether::putOnTop(QWidget* window)
{
    const auto at = std::find(stacking_.begin(), stacking_.end(), window);
    if (at != stacking_.end())
        std::rotate(at, at + 1, stacking_.end());
}

void MinimiseTogether::leaderStateChanged()
{
    if (leader_.isMinimized() == minimised_)
        return;
    minimised_ = leader_.isMinimized();
    if (!minimised_) {
        restore();
        return;
    }
    for (QWidget* window : stacking_) {
        if (window != &leader_ && window->isVisible()) {
            hiddenWithLeader_.push_back(window);
            window->hide();
        }
    }
}

void MinimiseTogether::companionStateChanged(QWidget& companion)
{
    // A window manager may offer to minimise a companion on its own; it takes the whole
    // program down with it instead, and comes back with it unminimised.
    if (!companion.isMinimized() || leader_.isMinimized())
        return;
    // After the minimising has run its course, which may show the window once more.
    QMetaObject::invokeMethod(
        this,
        [this, window = QPointer<QWidget>(&companion)] {
            if (!window)
                return;
            // It was the active window; whatever the manager activated since does not count.
            putOnTop(window);
            window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
            leader_.showMinimized();
        },
        Qt::QueuedConnection);
}

void MinimiseTogether::restore()
{
    // Showing a window may activate it, which would reorder the record being restored.
    const std::vector<QWidget*> order = stacking_;
    for (QWidget* window : hiddenWithLeader_)
        window->show();
    hiddenWithLeader_.clear();
    for (QWidget* window : order)
        if (window->isVisible())
            window->raise();
    QWidget* const wasActive = order.back();
    if (wasActive->isVisible())
        wasActive->activateWindow();
}

} // namespace tochkomer
