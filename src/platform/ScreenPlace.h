#pragma once

// Where top-level windows go on the screens. A window placed from stored values is moved, when
// needed, so that its whole frame lies on the nearest available screen (monitors get unplugged,
// stores get edited); a window without a stored place opens beside another one without covering
// it. The arithmetic is plain functions over frame rectangles (CornerOnScreens, CornerBeside);
// KeepOnScreen and PlaceBeside apply it to windows, with the frame the window manager puts, or
// is expected to put, around them.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace tessaro {

/// Frame corner that shows the whole frame: frame's own corner when the screens together show
/// all of it, else the nearest corner that puts it wholly on the screen nearest to it. Along a
/// side where the frame is larger than that screen, it starts where the screen starts.
QPoint CornerOnScreens(const QRect& frame, const QList<QRect>& screens);

/// Frame corner for a frame of size beside anchor (another window's frame) on screen: to the
/// right of anchor if it fits on screen there, else below, else to the left, else above, sliding
/// along anchor's side to stay on screen; else wholly on screen where it covers anchor least.
QPoint CornerBeside(const QRect& anchor, const QSize& size, const QRect& screen);

/// Gives a top-level window that was never resized the size it will be shown at, so that its
/// frame is known before it is shown.
void SettleSize(QWidget* window);

/// Moves window (a top-level window) by CornerOnScreens over the available areas of every screen.
void KeepOnScreen(QWidget* window);

/// Once the window manager has framed window (its first exposure), keeps it on the screens again:
/// the frame it got may be thicker than the one foreseen when it was placed.
void KeepOnScreenWhenFramed(QWidget* window);

/// Moves window (a top-level window) by CornerBeside next to anchor, on the screen nearest to it.
void PlaceBeside(QWidget* window, const QWidget* anchor);

} // namespace tessaro
