// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>

class QWidget;

namespace tochkomer {

// Tells Qt how to present the program's own widgets to screen readers. A plain top-level
// QWidget would be a "filler", so a window says what it is with setAccessibleRole before it is
// first shown (the About window a dialog, the code lab a window). A live label is read with a
// text interface, in the role it names (the status line a status bar). Idempotent: each widget that needs it installs it as it is made.
void installAccessibleRoles();

// Gives `widget` the role `role` on the accessibility bus, whatever its class.
void setAccessibleRole(QWidget& widget, QAccessible::Role role);

} // namespace tochkomer
