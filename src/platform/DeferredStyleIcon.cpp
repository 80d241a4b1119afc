/*
 * An icon engine that keeps only the style, the pixmap kind and the direction until the first
 * paint, size or pixmap request. At that point it asks the style once and forwards every call to
 * the icon the style returned.
 */
#include "platform/DeferredStyleIcon.h"

#include <QPainter>
#include <QStyleOption>

namespace tessaro {

DeferredStyleIcon::DeferredStyleIcon(QStyle* style, QStyle::StandardPixmap which,
                                     Qt::LayoutDirection direction)
    : style_(style), which_(which), direction_(direction) {}

const QIcon& DeferredStyleIcon::Real() {
    // asked_ is set before the call, so a null icon from the style is not asked for again; if the
    // style is gone, real_ stays an empty icon.
    if (!asked_ && style_) {
        asked_ = true;
        // The direction the icon was asked for in, so that a right-to-left one keeps its side.
        QStyleOption option;
        option.direction = direction_;
        real_ = style_->standardIcon(which_, &option);
    }
    return real_;
}

void DeferredStyleIcon::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                              QIcon::State state) {
    Real().paint(painter, rect, Qt::AlignCenter, mode, state);
}

QSize DeferredStyleIcon::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    return Real().actualSize(size, mode, state);
}

QPixmap DeferredStyleIcon::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    return Real().pixmap(size, mode, state);
}

QPixmap DeferredStyleIcon::scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                                        qreal scale) {
    return Real().pixmap(size, scale, mode, state);
}

QList<QSize> DeferredStyleIcon::availableSizes(QIcon::Mode mode, QIcon::State state) {
    return Real().availableSizes(mode, state);
}

// The copy takes over an icon already fetched, so a cloned QIcon does not ask the style again.
QIconEngine* DeferredStyleIcon::clone() const {
    auto* copy = new DeferredStyleIcon(style_, which_, direction_);
    copy->real_ = real_;
    copy->asked_ = asked_;
    return copy;
}

} // namespace tessaro
