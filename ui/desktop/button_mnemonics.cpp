// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/button_mnemonics.h"

#include <QKeyEvent>
#include <QKeySequence>

namespace tochkomer {

ButtonMnemonics::ButtonMnemonics(QWidget& window, std::vector<QPushButton*> buttons)
    : QObject(&window), buttons_(std::move(buttons))
{
    window.installEventFilter(this);
}

QPushButton* ButtonMnemonics::buttonFor(const QKeyEvent& key) const
{
    const QKeySequence pressed(key.keyCombination());
    for (QPushButton* button : buttons_) {
        if (button->isVisible() && button->isEnabled() && QKeySequence::mnemonic(button->text()) == pressed)
            return button;
    }
    return nullptr;
}

bool ButtonMnemonics::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Claimed before the shortcut map sees it, so that the key comes back as a key press.
        if (buttonFor(*static_cast<QKeyEvent*>(event))) {
            event->accept();
            return true;
        }
        break;
    case QEvent::KeyPress:
        if (QPushButton* button = buttonFor(*static_cast<QKeyEvent*>(event))) {
            button->click();
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tochkomer
