/*
 * Gives widgets a chosen accessible role through a Qt accessibility factory that is installed
 * once, on first use. SetAccessibleRole records the role as a dynamic property on the widget. When
 * Qt asks for a widget's interface, RoleFactory reads that property, or recognises an UnreadLabel,
 * and builds a RoleAccessible. That interface reports the role, marks the label invisible and adds
 * a press action to buttons.
 */
#include "platform/AccessibleRole.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QVariant>

namespace tessaro {
namespace {

constexpr char RoleProperty[] = "tessaroAccessibleRole";

// A plain widget interface with a chosen role; name and description come from the widget's
// accessible name and description as usual.
class RoleAccessible : public QAccessibleWidget {
public:
    RoleAccessible(QWidget* widget, QAccessible::Role role, bool hidden)
        : QAccessibleWidget(widget, role), hidden_(hidden) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (hidden_) {
            state.invisible = true;
            state.focusable = false;
        }
        return state;
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (role() == QAccessible::Button)
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& actionName) override {
        // Other actions, and a press on any role but Button, fall through to the widget's usual
        // handling.
        if (actionName != pressAction() || role() != QAccessible::Button)
            QAccessibleWidget::doAction(actionName);
        else if (auto* button = qobject_cast<QAbstractButton*>(widget()))
            button->click();
        else // a self-painted control that reports clicks by its clicked() signal
            QMetaObject::invokeMethod(widget(), "clicked");
    }

private:
    bool hidden_;
};

QAccessibleInterface* RoleFactory(const QString&, QObject* object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    const QVariant role = object->property(RoleProperty);
    // An UnreadLabel is recognised by its class, not by a property, and it gets NoRole unless a
    // role was also set on it.
    const bool hidden = qobject_cast<UnreadLabel*>(object) != nullptr;
    if (!role.isValid() && !hidden)
        return nullptr;
    const auto chosen = role.isValid() ? QAccessible::Role(role.toInt()) : QAccessible::NoRole;
    return new RoleAccessible(static_cast<QWidget*>(object), chosen, hidden);
}

void InstallFactoryOnce() {
    // A function-local static runs the installation exactly once, however many widgets call in.
    static const bool installed = [] {
        QAccessible::installFactory(RoleFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace

void SetAccessibleRole(QWidget* widget, QAccessible::Role role) {
    InstallFactoryOnce();
    widget->setProperty(RoleProperty, int(role));
}

UnreadLabel::UnreadLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    InstallFactoryOnce();
}

} // namespace tessaro
