// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/status_label.h"

#include "desktop/accessible_roles.h"

namespace tochkomer {

// Takes the status bar role once, then passes each text to LiveLabel and refits the label's size.
StatusLabel::StatusLabel(QWidget* parent) : LiveLabel(parent)
{
    setAccessibleRole(*this, QAccessible::StatusBar);
}

void StatusLabel::showStatus(const QString& text)
{
    setLiveText(text);
    adjustSize();
}

} // namespace tochkomer
