// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPushButton>

#include <vector>

class QKeyEvent;

namespace tochkomer {

// Gives a window's buttons their Alt+letter mnemonics ahead of its menu bar and of its text
// boxes. Where a button and a menu-bar command share a letter, Qt would call the key ambiguous
// and only move the focus; a text box with the focus would take the letter as typing. Here the
// button is pressed, whichever of the window's controls has the focus.
class ButtonMnemonics final : public QObject {
public:
    ButtonMnemonics(QWidget& window, std::vector<QPushButton*> buttons);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPushButton* buttonFor(const QKeyEvent& key) const;

    QWidget& window_;
    const std::vector<QPushButton*> buttons_;
};

} // namespace tochkomer
