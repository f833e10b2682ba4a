// SPDX-License-Identifier: GPL-3.0-or-later
#include "minimise_together.h"

#include <QEvent>
#include <QWidget>

#include <algorithm>

namespace tochkomer {

// Hides the companion windows when the leader is minimised and brings them back in their former
// order. The event filter keeps stacking_ sorted with the last activated window at the end, and
// restoring follows that record. Only windows hidden here are shown again, so one that was already
// closed stays closed.
MinimiseTogether::MinimiseTogether(QWidget& leader) : QObject(&leader), leader_(leader), stacking_{&leader}
{
    leader.installEventFilter(this);
}

void MinimiseTogether::addCompanion(QWidget& window)
{
    // A window not yet activated counts as the lowest.
    stacking_.insert(stacking_.begin(), &window);
    window.installEventFilter(this);
}

bool MinimiseTogether::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) {
        const auto window = std::find(stacking_.begin(), stacking_.end(), watched);
        // Moves the activated window to the end and keeps the order of the rest: A B C becomes B C
        // A when A is activated.
        if (window != stacking_.end())
            std::rotate(window, window + 1, stacking_.end());
    } else if (event->type() == QEvent::WindowStateChange && watched == &leader_) {
        leaderStateChanged();
    }
    return QObject::eventFilter(watched, event);
}

void MinimiseTogether::leaderStateChanged()
{
    // The event also comes for other state changes, such as maximising.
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

void MinimiseTogether::restore()
{
    // Showing a window may activate it, which would reorder the record being restored.
    const std::vector<QWidget*> order = stacking_;
    for (QWidget* window : hiddenWithLeader_)
        window->show();
    hiddenWithLeader_.clear();
    // Raised from the bottom up, so the last one ends on top.
    for (QWidget* window : order)
        if (window->isVisible())
            window->raise();
    // The record is never empty, as the leader is in it from construction.
    QWidget* const wasActive = order.back();
    if (wasActive->isVisible())
        wasActive->activateWindow();
}

} // namespace tochkomer
