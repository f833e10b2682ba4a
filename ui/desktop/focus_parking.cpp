// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/focus_parking.h"

#include <QWidget>

#include <algorithm>

namespace tochkomer {

void disableKeepingFocusAt(QWidget& rest, std::initializer_list<QWidget*> widgets)
{
    // The window's focus widget, also while another window (the final message) is active.
    if (std::find(widgets.begin(), widgets.end(), rest.window()->focusWidget()) != widgets.end())
        rest.setFocus(Qt::OtherFocusReason);
    for (QWidget* widget : widgets)
        widget->setEnabled(false);
}

} // namespace tochkomer
