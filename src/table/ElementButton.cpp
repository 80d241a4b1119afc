/*
 * Paints a two-state button itself, with a face fill, a two-pixel bevel, a centred caption and a
 * dotted focus box, and turns input into signals tagged with the button's index. The arrow keys
 * and the menu keys are taken over before QAbstractButton sees them. The mouse move, mouse press
 * and focus events still reach the base class after their signal.
 */
#include "table/ElementButton.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <utility>

#include "platform/AccessibleRole.h"

namespace tessaro {

ElementButton::ElementButton(int index, QWidget* parent) : QAbstractButton(parent), index_(index) {
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    // Checkable only to carry the click; a reader must not announce "not checked".
    SetAccessibleRole(this, QAccessible::Button);
}

void ElementButton::SetBackColor(const QColor& color) {
    backColor_ = color;
    update();
}

void ElementButton::SetForeColor(const QColor& color) {
    foreColor_ = color;
    update();
}

QSize ElementButton::sizeHint() const {
    // Caption size plus 4 pixels on each side, room for the two bevel rings and the focus box
    // inside them.
    return fontMetrics().size(Qt::TextSingleLine, text()) + QSize(8, 8);
}

void ElementButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect face = rect();
    painter.fillRect(face, backColor_);

    // A two-pixel bevel: raised at rest, sunken while pressed.
    const bool sunken = isDown() || isChecked();
    // A checked button also draws sunken, so it looks pressed until unchecked; swapping the outer
    // and inner colours turns the raised bevel into a sunken one.
    const QColor light = sunken ? Qt::black : Qt::white;
    const QColor shade = sunken ? Qt::white : Qt::black;
    const QColor innerLight = sunken ? QColor(128, 128, 128) : QColor(223, 223, 223);
    const QColor innerShade = sunken ? QColor(223, 223, 223) : QColor(128, 128, 128);
    // right() and bottom() are the last pixels inside: for a 40-pixel-wide button r is 39, so the
    // outer lines run on the edge pixels.
    const int r = face.right(), b = face.bottom();
    painter.setPen(light);
    painter.drawLine(0, 0, r - 1, 0);
    painter.drawLine(0, 0, 0, b - 1);
    painter.setPen(shade);
    // The shade lines run to r and b, covering the corners that the light lines stop short of at r
    // - 1 and b - 1.
    painter.drawLine(0, b, r, b);
    painter.drawLine(r, 0, r, b);
    painter.setPen(innerLight);
    painter.drawLine(1, 1, r - 2, 1);
    painter.drawLine(1, 1, 1, b - 2);
    painter.setPen(innerShade);
    painter.drawLine(1, b - 1, r - 1, b - 1);
    painter.drawLine(r - 1, 1, r - 1, b - 1);

    painter.setPen(foreColor_);
    painter.setFont(font());
    // When sunken, the caption shifts one pixel right and down, as a pressed push button's does.
    const QRect textArea = sunken ? face.translated(1, 1) : face;
    painter.drawText(textArea, Qt::AlignCenter | Qt::TextSingleLine, text());
    if (hasFocus()) {
        QPen dotted(foreColor_, 1, Qt::DotLine);
        painter.setPen(dotted);
        // Inset inside both bevel rings; on a 40 by 20 button it spans pixels 3 to 35 across and 3
        // to 15 down.
        painter.drawRect(face.adjusted(3, 3, -4, -4));
    }
}

void ElementButton::mouseMoveEvent(QMouseEvent* event) {
    emit hovered(index_);
    QAbstractButton::mouseMoveEvent(event);
}

void ElementButton::mousePressEvent(QMouseEvent* event) {
    // A quick second press arrives as a double click, which Qt hands on as a press all the same.
    if (event->button() == Qt::RightButton)
        emit rightPressed(index_, event->globalPosition().toPoint());
    QAbstractButton::mousePressEvent(event);
}

void ElementButton::focusInEvent(QFocusEvent* event) {
    emit focused(index_, event->reason());
    QAbstractButton::focusInEvent(event);
}

void ElementButton::keyPressEvent(QKeyEvent* event) {
    // The keypad modifier is dropped, so the number pad's arrows count as plain arrows.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if ((event->key() == Qt::Key_Menu && mods == Qt::NoModifier) ||
        (event->key() == Qt::Key_F10 && mods == Qt::ShiftModifier)) {
        // Accepted and returned, so neither the base class nor the parent acts on the key.
        event->accept();
        emit menuRequested(index_);
        return;
    }
    static constexpr std::pair<int, GridStep> arrows[] = {{Qt::Key_Left, GridStep::Left},
                                                          {Qt::Key_Right, GridStep::Right},
                                                          {Qt::Key_Up, GridStep::Up},
                                                          {Qt::Key_Down, GridStep::Down}};
    for (const auto& [arrow, step] : arrows) {
        // The button's own stepping by atomic number is not wanted, not even at an edge.
        if (event->key() == arrow && mods == Qt::NoModifier) {
            event->accept();
            emit stepRequested(index_, step);
            return;
        }
    }
    // Every other key, Space included, keeps the button's own handling.
    QAbstractButton::keyPressEvent(event);
}

void ElementButton::contextMenuEvent(QContextMenuEvent* event) {
    // The Menu key's own request; a pointer's goes on to the window as before.
    if (event->reason() != QContextMenuEvent::Keyboard) {
        QAbstractButton::contextMenuEvent(event);
        return;
    }
    event->accept();
    emit menuRequested(index_);
}

} // namespace tessaro
