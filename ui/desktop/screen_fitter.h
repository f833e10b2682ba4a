// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QWidget;

namespace tochkomer {

// Keeps a window whole on its screen, less the panels: each time it is shown, and once more
// when a window manager's frame first shows up (which may come after the window was placed,
// when it is opened as the program starts), it is made smaller if it must and moved inside.
class ScreenFitter final : public QObject {
public:
    explicit ScreenFitter(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fit();

    QWidget& window_;
    bool framed_ = false;
};

} // namespace tochkomer
