// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QMenu>
#include <QTimer>

#include <functional>

namespace tochkomer::testing {

// Watches for a popup menu while a handler runs and hands it, once, to `answer`, which must
// close it (by a key or otherwise): a menu runs its own event loop until it is closed.
class PopupMenuAnswerer {
public:
    explicit PopupMenuAnswerer(std::function<void(QMenu&)> answer) : answer_(std::move(answer))
    {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu || !menu->isVisible())
                return;
            timer_.stop();
            answered = true;
            answer_(*menu);
        });
        timer_.start();
    }

    bool answered = false;

private:
    QTimer timer_;
    std::function<void(QMenu&)> answer_;
};

} // namespace tochkomer::testing
