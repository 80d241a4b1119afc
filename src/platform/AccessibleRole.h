#pragma once

// Roles for widgets that paint themselves: a custom-painted control tells assistive technology
// what it behaves as (a push button, a picture) instead of what it derives from, and a piece of
// another control's text (a raised exponent) can be left out of what is read.

#include <QAccessible>
#include <QLabel>

namespace tessaro {

/// Makes widget report role to assistive technology; a Button also offers the press action,
/// which clicks a QAbstractButton and raises the clicked() signal of any other widget. Only for
/// widgets of this program's own classes: Qt's classes keep the interfaces Qt gives them.
void SetAccessibleRole(QWidget* widget, QAccessible::Role role);

/// A label that assistive technology leaves out (it reports itself invisible): a piece of text
/// whose words another label already reads.
class UnreadLabel : public QLabel {
    Q_OBJECT
public:
    explicit UnreadLabel(const QString& text, QWidget* parent = nullptr);
};

} // namespace tessaro
