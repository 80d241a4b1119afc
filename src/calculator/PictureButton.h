#pragma once

#include <QIcon>
#include <QList>
#include <QPushButton>

namespace tessaro {

/// A push button with three pictures: the initial one until the buttons are first hovered or
/// reset, a resting one, and a hover one that also shows while the button is held down.
class PictureButton : public QPushButton {
    Q_OBJECT
public:
    enum class Picture { Initial, Resting, Hover };
    Q_ENUM(Picture)

    PictureButton(const QIcon& initial, const QIcon& resting, const QIcon& hover,
                  QWidget* parent = nullptr);

    /// Shows the resting picture.
    void ShowResting();
    /// Shows the hover picture.
    void ShowHover();
    /// The picture on the button now.
    Picture ShownPicture() const;
    /// Marks pictures that are a sign drawn straight on the button's face (a transparent
    /// ground): their ink is made to read on the face as the style paints it, in any palette.
    void SetInkPictures(const QList<Picture>& pictures);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Refresh();
    QIcon ReadableIcon(const QIcon& icon) const;

    QIcon initial_;
    QIcon resting_;
    QIcon hover_;
    Picture picture_ = Picture::Initial;
    QList<Picture> inkPictures_;
};

} // namespace tessaro
