// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/live_label.h"

#include "desktop/accessible_roles.h"

#include <QAccessible>
#include <QTextDocument>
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
    keepDocumentQuiet();
    if (before == plainText())
        return;
    QAccessibleTextUpdateEvent changed(this, 0, before, plainText());
    QAccessible::updateAccessibility(&changed);
}

void LiveLabel::keepDocumentQuiet()
{
    // A selectable or rich label lays its text out in a document of its own, which tells a
    // reader of every edit made to it: clearing, refilling and restyling are two or three
    // changes for one new text. The label tells the change once, whole, itself.
    for (QTextDocument* document : findChildren<QTextDocument*>())
        disconnect(document, &QTextDocument::contentsChange, document->parent(), nullptr);
}

} // namespace tochkomer
