#pragma once

#include <QIcon>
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
    void showResting();
    /// Shows the hover picture.
    void showHover();
    /// The picture on the button now.
    Picture shownPicture() const;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void refresh();

    QIcon initial_;
    QIcon resting_;
    QIcon hover_;
    Picture picture_ = Picture::Initial;
};

} // namespace tessaro
