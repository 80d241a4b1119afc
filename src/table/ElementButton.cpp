#include "table/ElementButton.h"

#include <QPainter>

#include "platform/AccessibleRole.h"

namespace tessaro {

ElementButton::ElementButton(QWidget* parent) : QAbstractButton(parent) {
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
    return fontMetrics().size(Qt::TextSingleLine, text()) + QSize(8, 8);
}

void ElementButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect face = rect();
    painter.fillRect(face, backColor_);

    // A two-pixel bevel: raised at rest, sunken while pressed.
    const bool sunken = isDown() || isChecked();
    const QColor light = sunken ? Qt::black : Qt::white;
    const QColor shade = sunken ? Qt::white : Qt::black;
    const QColor innerLight = sunken ? QColor(128, 128, 128) : QColor(223, 223, 223);
    const QColor innerShade = sunken ? QColor(223, 223, 223) : QColor(128, 128, 128);
    const int r = face.right(), b = face.bottom();
    painter.setPen(light);
    painter.drawLine(0, 0, r - 1, 0);
    painter.drawLine(0, 0, 0, b - 1);
    painter.setPen(shade);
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
    const QRect textArea = sunken ? face.translated(1, 1) : face;
    painter.drawText(textArea, Qt::AlignCenter | Qt::TextSingleLine, text());
    if (hasFocus()) {
        QPen dotted(foreColor_, 1, Qt::DotLine);
        painter.setPen(dotted);
        painter.drawRect(face.adjusted(3, 3, -4, -4));
    }
}

} // namespace tessaro
