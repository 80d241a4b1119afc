#pragma once

// An icon of the style's standard set that the style draws or loads only when it is first
// painted; DeferredIconStyle hands it out for icons that are usually never shown.

#include <QIcon>
#include <QIconEngine>
#include <QPointer>
#include <QStyle>

namespace tessaro {

/// Stands for style->standardIcon(which) and asks the style for it on first use.
class DeferredStyleIcon : public QIconEngine {
public:
    DeferredStyleIcon(QStyle* style, QStyle::StandardPixmap which, Qt::LayoutDirection direction);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;

private:
    /// The style's own icon, asked for once.
    const QIcon& Real();

    QPointer<QStyle> style_;
    QStyle::StandardPixmap which_;
    Qt::LayoutDirection direction_;
    QIcon real_;
    bool asked_ = false;
};

} // namespace tessaro
