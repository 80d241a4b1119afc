#pragma once

// Layout is given in twips (1/1440 inch). Every conversion to pixels goes through here, using the
// screen's logical DPI, so that places and point-sized fonts scale together (96 DPI: 15 twips a
// pixel).

#include <QGuiApplication>
#include <QPoint>
#include <QRect>
#include <QScreen>
#include <QtMath>

namespace tessaro {

/// Logical DPI of the primary screen; 96 when there is none.
inline qreal LogicalDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchY() : 96.0;
}

/// Pixels for a length in twips.
inline int TwipsToPixels(int twips, qreal dpi = LogicalDpi()) {
    return qRound(twips * dpi / 1440.0);
}

/// Twips for a length in pixels.
inline int PixelsToTwips(int pixels, qreal dpi = LogicalDpi()) {
    return qRound(pixels * 1440.0 / dpi);
}

/// A rectangle given as left, top, width and height in twips, in pixels.
inline QRect TwipsRect(int left, int top, int width, int height, qreal dpi = LogicalDpi()) {
    return QRect(TwipsToPixels(left, dpi), TwipsToPixels(top, dpi), TwipsToPixels(width, dpi),
                 TwipsToPixels(height, dpi));
}

/// A point given in twips, in pixels.
inline QPoint TwipsPoint(int left, int top, qreal dpi = LogicalDpi()) {
    return QPoint(TwipsToPixels(left, dpi), TwipsToPixels(top, dpi));
}

} // namespace tessaro
