#pragma once

// An image that stretches its picture to its own size and reports clicks, as the crystal
// pictures and the panels' close marks need.

#include <QImage>
#include <QWidget>

namespace tessaro {

/// Picture stretched to the widget, with a click signal.
class ClickableImage : public QWidget {
    Q_OBJECT
public:
    /// An empty image.
    explicit ClickableImage(QWidget* parent = nullptr);

    /// Shows picture stretched to the widget's size; a null picture shows nothing.
    void SetPicture(const QImage& picture);
    /// The picture shown.
    QImage Picture() const { return picture_; }

signals:
    /// The left button was pressed and released over the image.
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage picture_;
    bool pressed_ = false;
};

} // namespace tessaro
