// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <initializer_list>

class QWidget;

namespace tochkomer {

// Disables widgets without handing the keyboard on. Qt passes the focus of a widget it
// disables to the next one in the chain, so that a key meant for the disabled one presses
// another; here the focus rests on `rest`, which does nothing with keys, until the user
// moves it.
void disableKeepingFocusAt(QWidget& rest, std::initializer_list<QWidget*> widgets);

} // namespace tochkomer
