// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/status_label.h"

#include "desktop/accessible_roles.h"

#include <QAccessible>

namespace tochkomer {

StatusLabel::StatusLabel(QWidget* parent) : QLabel(parent)
{
    installAccessibleRoles();
}

void StatusLabel::showStatus(const QString& text)
{
    const QString before = QLabel::text();
    setText(text);
    adjustSize();
    QAccessibleTextUpdateEvent changed(this, 0, before, text);
    QAccessible::updateAccessibility(&changed);
}

} // namespace tochkomer
