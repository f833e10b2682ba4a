// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QWidget;

namespace tochkomer {

// When a companion window closes itself (its own button or its title bar's close button), the
// leader becomes the active window again, rather than whichever window the window manager
// would pick.
class ReturnActivation final : public QObject {
public:
    explicit ReturnActivation(QWidget& leader);

    void watch(QWidget& companion);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& leader_;
};

} // namespace tochkomer
