#include "calculator/PictureButton.h"

#include <QMouseEvent>

namespace tessaro {

PictureButton::PictureButton(const QIcon& initial, const QIcon& resting, const QIcon& hover,
                             QWidget* parent)
    : QPushButton(parent), initial_(initial), resting_(resting), hover_(hover) {
    setMouseTracking(true);
    connect(this, &QPushButton::pressed, this, &PictureButton::refresh);
    connect(this, &QPushButton::released, this, &PictureButton::refresh);
    refresh();
}

void PictureButton::showResting() {
    picture_ = Picture::Resting;
    refresh();
}

void PictureButton::showHover() {
    picture_ = Picture::Hover;
    refresh();
}

PictureButton::Picture PictureButton::shownPicture() const {
    return isDown() ? Picture::Hover : picture_;
}

void PictureButton::mouseMoveEvent(QMouseEvent* event) {
    showHover();
    QPushButton::mouseMoveEvent(event);
    event->accept(); // the frame behind must not see the move and reset the picture again
}

void PictureButton::refresh() {
    switch (shownPicture()) {
    case Picture::Initial:
        setIcon(initial_);
        break;
    case Picture::Resting:
        setIcon(resting_);
        break;
    case Picture::Hover:
        setIcon(hover_);
        break;
    }
}

} // namespace tessaro
