// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/accessible_roles.h"

#include "desktop/status_label.h"

#include <QAccessibleWidget>

namespace tochkomer {

namespace {

// The dynamic property through which a widget names its own role.
constexpr char RoleProperty[] = "tochkomerAccessibleRole";

// The status line's text, whole, for a reader that asks for it; it has no caret or selection.
class StatusLineAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit StatusLineAccessible(StatusLabel* label) : QAccessibleWidget(label, QAccessible::StatusBar) {}

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? label()->text() : QAccessibleWidget::text(t);
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(int start, int end) const override { return label()->text().mid(start, end - start); }
    int characterCount() const override { return int(label()->text().size()); }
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
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    const StatusLabel* label() const { return static_cast<const StatusLabel*>(object()); }
};

QAccessibleInterface* accessibleRole(const QString& className, QObject* object)
{
    if (className == QLatin1String(StatusLabel::staticMetaObject.className()))
        return new StatusLineAccessible(static_cast<StatusLabel*>(object));
    if (!object || !object->isWidgetType())
        return nullptr;
    const QVariant role = object->property(RoleProperty);
    if (!role.isValid())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Role(role.toInt()));
}

} // namespace

void installAccessibleRoles()
{
    QAccessible::installFactory(accessibleRole);
}

void setAccessibleRole(QWidget& widget, QAccessible::Role role)
{
    installAccessibleRoles();
    widget.setProperty(RoleProperty, int(role));
}

} // namespace tochkomer
