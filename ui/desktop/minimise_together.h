// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <vector>

class QWidget;

namespace tochkomer {

// The program's windows go down and come back up with the main window (the leader). The
// companions that are open when it is minimised are hidden with it; when it is restored they
// are shown again, in the stacking order they had, and the window that was active before is
// active again. A companion minimised on its own minimises the whole program.
class MinimiseTogether final : public QObject {
public:
    explicit MinimiseTogether(QWidget& leader);

    void addCompanion(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void leaderStateChanged();
    void companionStateChanged(QWidget& companion);
    void restore();
    void putOnTop(QWidget* window);

    QWidget& leader_;
    // The windows, bottom first, in the order they were last activated: a window manager
    // raises the window it activates.
    std::vector<QWidget*> stacking_;
    std::vector<QWidget*> hiddenWithLeader_;
    bool minimised_ = false;
};

} // namespace tochkomer
