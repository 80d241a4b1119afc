#pragma once

// Keeping windows reachable: a window placed from stored values is moved, when needed, so that
// its title bar lies on the nearest available screen (monitors get unplugged, stores get edited).

#include <QList>
#include <QPoint>
#include <QRect>

class QWidget;

namespace tessaro {

/// Frame corner for a window whose frame is frame and whose title bar is the top titleHeight
/// pixels of it: frame's own corner when the title bar lies on one of the screens, else the
/// nearest corner that puts it on the screen nearest to it. A title bar wider than the screen
/// spans it from edge to edge.
QPoint CornerOnScreens(const QRect& frame, int titleHeight, const QList<QRect>& screens);

/// Moves window (a top-level window) by CornerOnScreens over the available areas of every screen.
void KeepOnScreen(QWidget* window);

} // namespace tessaro
