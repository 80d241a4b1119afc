#include "platform/ScreenPlace.h"

#include <limits>

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace tessaro {

namespace {

// Squared distance between two rectangles: zero when they touch or overlap.
qint64 Distance2(const QRect& a, const QRect& b) {
    const qint64 dx =
        qMax<qint64>(0, qMax<qint64>(qint64(b.left()) - a.right(), qint64(a.left()) - b.right()));
    const qint64 dy =
        qMax<qint64>(0, qMax<qint64>(qint64(b.top()) - a.bottom(), qint64(a.top()) - b.bottom()));
    return dx * dx + dy * dy;
}

qint64 Overlap(const QRect& a, const QRect& b) {
    const QRect both = a.intersected(b);
    return both.isEmpty() ? 0 : qint64(both.width()) * both.height();
}

// Start within [screenStart, screenStart + screenLength - length], or spanning the screen when
// length is the larger.
int Clamp(int start, int length, int screenStart, int screenLength) {
    const qint64 a = screenStart;
    const qint64 b = qint64(screenStart) + screenLength - length;
    return int(qBound(qMin(a, b), qint64(start), qMax(a, b)));
}

} // namespace

QPoint CornerOnScreens(const QRect& frame, int titleHeight, const QList<QRect>& screens) {
    const QRect title(frame.topLeft(), QSize(qMax(1, frame.width()), qMax(1, titleHeight)));
    const QRect* nearest = nullptr;
    qint64 bestOverlap = 0;
    qint64 bestDistance = std::numeric_limits<qint64>::max();
    for (const QRect& screen : screens) {
        if (screen.isEmpty())
            continue;
        if (screen.contains(title))
            return frame.topLeft();
        const qint64 overlap = Overlap(title, screen);
        const qint64 distance = Distance2(title, screen);
        if (overlap > bestOverlap ||
            (bestOverlap == 0 && overlap == 0 && distance < bestDistance)) {
            nearest = &screen;
            bestOverlap = overlap;
            bestDistance = distance;
        }
    }
    if (!nearest)
        return frame.topLeft();
    return QPoint(Clamp(title.left(), title.width(), nearest->left(), nearest->width()),
                  Clamp(title.top(), title.height(), nearest->top(), nearest->height()));
}

void KeepOnScreen(QWidget* window) {
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens.append(screen->availableGeometry());
    const QRect frame = window->frameGeometry();
    // Before the window manager has framed the window its title bar height is not known yet.
    const int framed = window->geometry().top() - frame.top();
    const int titleHeight = qMax(framed, window->style()->pixelMetric(QStyle::PM_TitleBarHeight));
    const QPoint corner = CornerOnScreens(frame, titleHeight, screens);
    if (corner != frame.topLeft())
        window->move(corner);
}

} // namespace tessaro
