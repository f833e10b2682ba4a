// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/button_mnemonics.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>

namespace tochkomer {

ButtonMnemonics::ButtonMnemonics(QWidget& window, std::vector<QPushButton*> buttons)
    : QObject(&window), window_(window), buttons_(std::move(buttons))
{
    // Keys reach the focused control first; the application's filter sees them before it does.
    qApp->installEventFilter(this);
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
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress)
        return false;
    auto* target = qobject_cast<QWidget*>(watched);
    if (!target || target->window() != &window_)
        return false;
    switch (type) {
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
