// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/accessible_roles.h"

#include "desktop/live_label.h"

#include <QAccessibleWidget>

namespace tochkomer {

namespace {

// The dynamic property through which a widget names its own role.
constexpr char RoleProperty[] = "tochkomerAccessibleRole";

// A live label's text, whole, for a reader that asks for it; it has no caret or selection.
class LiveLabelAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    LiveLabelAccessible(LiveLabel* label, QAccessible::Role role) : QAccessibleWidget(label, role) {}

    QString text(QAccessible::Text t) const override
    {
        // The name is taken from the label at each request, so it follows the current text and
        // carries no markup.
        return t == QAccessible::Name ? label()->plainText() : QAccessibleWidget::text(t);
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        // The caller gets a bare void pointer, so the cast must pick the text interface base
        // first: with two bases, their addresses differ.
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // The end is exclusive: 2 and 5 give the three characters from index 2.
    QString text(int start, int end) const override { return label()->plainText().mid(start, end - start); }
    int characterCount() const override { return int(label()->plainText().size()); }
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // The whole text is reported as one run without attributes.
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    const LiveLabel* label() const { return static_cast<const LiveLabel*>(object()); }
};

// Qt calls this when it needs an interface for an object; a null result leaves the object to Qt's
// other factories.
QAccessibleInterface* accessibleRole(const QString& className, QObject* object)
{
    Q_UNUSED(className); // each widget says what it is; the first class asked about answers
    if (!object || !object->isWidgetType())
        return nullptr;
    const QVariant role = object->property(RoleProperty);
    // Tested before the missing role is, because a live label needs its text interface even when
    // no role was set.
    if (auto* label = qobject_cast<LiveLabel*>(object))
        return new LiveLabelAccessible(label, role.isValid() ? QAccessible::Role(role.toInt()) : QAccessible::StaticText);
    if (!role.isValid())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Role(role.toInt()));
}

} // namespace

void installAccessibleRoles()
{
    // Qt ignores a factory that is already installed, so repeated calls add nothing.
    QAccessible::installFactory(accessibleRole);
}

void setAccessibleRole(QWidget& widget, QAccessible::Role role)
{
    installAccessibleRoles();
    // The factory reads the property when it makes the interface, which Qt then caches, so a later
    // change would not reach the role.
    widget.setProperty(RoleProperty, int(role));
}

} // namespace tochkomer
