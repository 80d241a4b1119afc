#include "platform/ScreenPlace.h"

#include <array>
#include <limits>

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QRegion>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>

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

// Start of a length within [screenStart, screenStart + screenLength - length]; a length larger
// than the screen starts where the screen starts.
int Fit(qint64 start, int length, int screenStart, int screenLength) {
    if (length >= screenLength)
        return screenStart;
    return int(qBound(qint64(screenStart), start, qint64(screenStart) + screenLength - length));
}

QPoint FitCorner(const QPoint& corner, const QSize& size, const QRect& screen) {
    return QPoint(Fit(corner.x(), size.width(), screen.left(), screen.width()),
                  Fit(corner.y(), size.height(), screen.top(), screen.height()));
}

// Whether the screens together show every pixel of frame.
bool Shown(const QRect& frame, const QList<QRect>& screens) {
    QRegion hidden(frame);
    for (const QRect& screen : screens) {
        if (screen.contains(frame))
            return true;
        if (screen.intersects(frame))
            hidden -= screen;
    }
    return hidden.isEmpty() && !frame.isEmpty();
}

// Index in screens of the screen nearest to frame: the one holding most of it, else the closest;
// -1 when no screen has an area.
qsizetype NearestScreen(const QRect& frame, const QList<QRect>& screens) {
    qsizetype nearest = -1;
    qint64 bestOverlap = 0;
    qint64 bestDistance = std::numeric_limits<qint64>::max();
    for (qsizetype i = 0; i < screens.size(); ++i) {
        const QRect& screen = screens[i];
        if (screen.isEmpty())
            continue;
        const qint64 overlap = Overlap(frame, screen);
        const qint64 distance = Distance2(frame, screen);
        if (overlap > bestOverlap ||
            (bestOverlap == 0 && overlap == 0 && distance < bestDistance)) {
            nearest = i;
            bestOverlap = overlap;
            bestDistance = distance;
        }
    }
    return nearest;
}

QList<QRect> AvailableScreens() {
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens.append(screen->availableGeometry());
    return screens;
}

// Whether the window manager has framed window: it is shown and exposed.
bool Framed(const QWidget* window) {
    const QWindow* handle = window->windowHandle();
    return window->isVisible() && handle && handle->isExposed();
}

// The margins the window manager puts around a top-level window: its own once it is framed;
// before that, those of another framed window of the program, else a title bar of the style's
// height.
QMargins FrameMargins(const QWidget* window) {
    if (Framed(window))
        return window->windowHandle()->frameMargins();
    // Windows of one program get the same decorations from the window manager.
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = other->windowType();
        if (other != window && (type == Qt::Window || type == Qt::Dialog) && Framed(other))
            return other->windowHandle()->frameMargins();
    }
    return QMargins(0, window->style()->pixelMetric(QStyle::PM_TitleBarHeight), 0, 0);
}

// The frame rectangle of a top-level window: its outer corner and its size with the frame.
QRect FrameOf(const QWidget* window) {
    return QRect(window->pos(), window->size().grownBy(FrameMargins(window)));
}

// Runs KeepOnScreen on a window at its first exposure, then goes.
class FramedWatch : public QObject {
public:
    FramedWatch(QWidget* window, QWindow* handle) : QObject(handle), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            deleteLater();
            if (window_)
                KeepOnScreen(window_);
        }
        return false;
    }

private:
    QPointer<QWidget> window_;
};

} // namespace

QPoint CornerOnScreens(const QRect& frame, const QList<QRect>& screens) {
    const QRect area(frame.topLeft(), frame.size().expandedTo(QSize(1, 1)));
    if (Shown(area, screens))
        return frame.topLeft();
    const qsizetype nearest = NearestScreen(area, screens);
    if (nearest < 0)
        return frame.topLeft();
    return FitCorner(area.topLeft(), area.size(), screens[nearest]);
}

QPoint CornerBeside(const QRect& anchor, const QSize& size, const QRect& screen) {
    // Beside a side of the anchor the window lines up with the anchor's edge and slides along
    // that side only as far as the screen needs.
    const int alongX = Fit(anchor.left(), size.width(), screen.left(), screen.width());
    const int alongY = Fit(anchor.top(), size.height(), screen.top(), screen.height());
    const std::array<QPoint, 4> sides{
        QPoint(anchor.left() + anchor.width(), alongY), // right
        QPoint(alongX, anchor.top() + anchor.height()), // below
        QPoint(anchor.left() - size.width(), alongY),   // left
        QPoint(alongX, anchor.top() - size.height()),   // above
    };
    for (const QPoint& corner : sides) {
        if (screen.contains(QRect(corner, size)))
            return corner;
    }
    // Nowhere beside it: the least covered of the anchor is found among the sides pulled onto
    // the screen and the screen's corners; the first of equals wins.
    const QPoint far = screen.bottomRight() - QPoint(size.width() - 1, size.height() - 1);
    const std::array<QPoint, 8> tries{
        sides[0],
        sides[1],
        sides[2],
        sides[3],
        screen.topLeft(),
        QPoint(far.x(), screen.top()),
        QPoint(screen.left(), far.y()),
        far,
    };
    QPoint best;
    qint64 bestOverlap = std::numeric_limits<qint64>::max();
    for (const QPoint& corner : tries) {
        const QPoint fitted = FitCorner(corner, size, screen);
        const qint64 overlap = Overlap(QRect(fitted, size), anchor);
        if (overlap < bestOverlap) {
            best = fitted;
            bestOverlap = overlap;
        }
    }
    return best;
}

void SettleSize(QWidget* window) {
    if (!window->isVisible() && !window->testAttribute(Qt::WA_Resized))
        window->adjustSize();
}

void KeepOnScreen(QWidget* window) {
    SettleSize(window);
    const QRect frame = FrameOf(window);
    const QPoint corner = CornerOnScreens(frame, AvailableScreens());
    if (corner != frame.topLeft())
        window->move(corner);
}

void KeepOnScreenWhenFramed(QWidget* window) {
    window->winId();
    if (QWindow* handle = window->windowHandle())
        handle->installEventFilter(new FramedWatch(window, handle));
}

void PlaceBeside(QWidget* window, const QWidget* anchor) {
    SettleSize(window);
    const QRect frame = FrameOf(anchor);
    const QList<QRect> screens = AvailableScreens();
    const qsizetype nearest = NearestScreen(frame, screens);
    if (nearest >= 0)
        window->move(CornerBeside(frame, FrameOf(window).size(), screens[nearest]));
}

} // namespace tessaro
