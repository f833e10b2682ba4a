// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/live_label.h"

#include "desktop/accessible_roles.h"

#include <QAccessible>
#include <QTextDocumentFragment>

namespace tochkomer {

LiveLabel::LiveLabel(QWidget* parent) : QLabel(parent)
{
    installAccessibleRoles();
}

QString LiveLabel::plainText() const
{
    return Qt::mightBeRichText(text()) ? QTextDocumentFragment::fromHtml(text()).toPlainText() : text();
}

void LiveLabel::setLiveText(const QString& text)
{
    const QString before = plainText();
    setText(text);
    if (before == plainText())
        return;
    QAccessibleTextUpdateEvent changed(this, 0, before, plainText());
    QAccessible::updateAccessibility(&changed);
}

} // namespace tochkomer
