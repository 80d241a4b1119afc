#include "calculator/PictureButton.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>

#include "platform/Readability.h"

namespace tessaro {

PictureButton::PictureButton(const QIcon& initial, const QIcon& resting, const QIcon& hover,
                             QWidget* parent)
    : QPushButton(parent), initial_(initial), resting_(resting), hover_(hover) {
    setMouseTracking(true);
    connect(this, &QPushButton::pressed, this, &PictureButton::Refresh);
    connect(this, &QPushButton::released, this, &PictureButton::Refresh);
    Refresh();
}

void PictureButton::ShowResting() {
    picture_ = Picture::Resting;
    Refresh();
}

void PictureButton::ShowHover() {
    picture_ = Picture::Hover;
    Refresh();
}

PictureButton::Picture PictureButton::ShownPicture() const {
    return isDown() ? Picture::Hover : picture_;
}

void PictureButton::mouseMoveEvent(QMouseEvent* event) {
    ShowHover();
    QPushButton::mouseMoveEvent(event);
    event->accept(); // the frame behind must not see the move and reset the picture again
}

void PictureButton::SetInkPictures(const QList<Picture>& pictures) {
    inkPictures_ = pictures;
    Refresh();
}

void PictureButton::changeEvent(QEvent* event) {
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        Refresh();
}

void PictureButton::resizeEvent(QResizeEvent* event) {
    QPushButton::resizeEvent(event);
    Refresh(); // the style's shading of the face may follow its size
}

void PictureButton::Refresh() {
    const Picture shown = ShownPicture();
    const QIcon& icon = shown == Picture::Initial   ? initial_
                        : shown == Picture::Resting ? resting_
                                                    : hover_;
    setIcon(inkPictures_.contains(shown) ? ReadableIcon(icon) : icon);
}

QIcon PictureButton::ReadableIcon(const QIcon& icon) const {
    // The face as the style paints it in the button's present state, without caption or picture.
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    option.icon = QIcon();
    option.state &= ~QStyle::State_HasFocus;
    QImage face(size(), QImage::Format_ARGB32_Premultiplied);
    face.fill(palette().color(QPalette::Button));
    {
        QPainter painter(&face);
        style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, this);
    }
    // The lightest and the darkest colour of the face where the picture goes.
    QRect area(QPoint(), iconSize());
    area.moveCenter(rect().center());
    area &= face.rect();
    QColor lightest, darkest;
    double most = -1, least = 2;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor ground = face.pixelColor(x, y);
            const double luminance = RelativeLuminance(ground);
            if (luminance > most) {
                most = luminance;
                lightest = ground;
            }
            if (luminance < least) {
                least = luminance;
                darkest = ground;
            }
        }
    if (!lightest.isValid())
        return icon;
    // The picture itself, pixel for pixel, at any scale of the screen.
    const QImage sign = icon.pixmap(iconSize(), 1.0).toImage();
    return QIcon(QPixmap::fromImage(
        ReadableSign(sign, {lightest, darkest}, palette().color(QPalette::ButtonText))));
}

} // namespace tessaro
