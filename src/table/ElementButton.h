#pragma once

// A check-style element button drawn as a push button in its own background and text colour.
// It paints itself, so the colours show under every style, theme and style sheet. It reports
// what the table does with it: the pointer coming over it, a right press, the focus, the keys
// that open the element menu and the arrows that step through the table, each signal with the
// button's index, as one handler serves the whole control array.

#include <QAbstractButton>
#include <QColor>

#include "table/TableLayout.h"

namespace tessaro {

/// Two-state push-style button with a background and a text colour of its own.
class ElementButton : public QAbstractButton {
    Q_OBJECT
public:
    /// A checkable button with black text on black, as before any colour is set; index is its
    /// place in the control array cmbElem, the ElementIndex it stands for.
    explicit ElementButton(int index, QWidget* parent = nullptr);

    /// The button's index in cmbElem.
    int Index() const { return index_; }

    /// Sets the face colour and repaints.
    void SetBackColor(const QColor& color);
    /// Sets the caption colour and repaints.
    void SetForeColor(const QColor& color);
    /// Current face colour.
    QColor BackColor() const { return backColor_; }
    /// Current caption colour.
    QColor ForeColor() const { return foreColor_; }

    QSize sizeHint() const override;

signals:
    /// The pointer moved over the button (every move, with or without a button held).
    void hovered(int index);
    /// The right mouse button went down on the button, a quick second press included.
    void rightPressed(int index, const QPoint& globalPos);
    /// The button got the keyboard focus.
    void focused(int index, Qt::FocusReason reason);
    /// Shift+F10 or the Menu key while the button has the focus, or the menu request that some
    /// platforms send for the Menu key.
    void menuRequested(int index);
    /// An arrow key without modifiers while the button has the focus; the button itself does not
    /// move the focus.
    void stepRequested(int index, GridStep step);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    int index_;
    QColor backColor_{Qt::black};
    QColor foreColor_{Qt::black};
};

} // namespace tessaro
