/*
 * Draws a stored image scaled to the widget and emits clicked for a left press and release inside
 * it; pressed_ carries the press across to the release.
 */
#include "table/ClickableImage.h"

#include <QMouseEvent>
#include <QPainter>

namespace tessaro {

ClickableImage::ClickableImage(QWidget* parent) : QWidget(parent) {}

void ClickableImage::SetPicture(const QImage& picture) {
    picture_ = picture;
    update();
}

void ClickableImage::paintEvent(QPaintEvent*) {
    if (picture_.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(rect(), picture_);
}

void ClickableImage::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
}

void ClickableImage::mouseReleaseEvent(QMouseEvent* event) {
    // Dragging off the widget before the release cancels the click, and the flag is cleared either
    // way.
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click)
        emit clicked();
}

} // namespace tessaro
