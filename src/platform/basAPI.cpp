#include "platform/basAPI.h"

#include <QPoint>
#include <QWidget>
#include <QWindow>

namespace tessaro::basAPI {

void SetWindowZOrder(QWidget* window, int mode) {
    if (!window || mode < ZOrderTopmost || mode > ZOrderNotTopmost)
        return;
    if (mode == ZOrderTop) {
        window->raise();
    } else {
        Qt::WindowFlags flags = window->windowFlags();
        flags.setFlag(Qt::WindowStaysOnTopHint, mode == ZOrderTopmost);
        // Told to the native window as it stands: setWindowFlags would hide and re-create it.
        window->overrideWindowFlags(flags);
        if (QWindow* handle = window->windowHandle())
            handle->setFlags(flags);
    }
    if (!window->isVisible()) {
        const bool quiet = window->testAttribute(Qt::WA_ShowWithoutActivating);
        window->setAttribute(Qt::WA_ShowWithoutActivating);
        window->show();
        window->setAttribute(Qt::WA_ShowWithoutActivating, quiet);
    }
}

void ShowAtCorner(QWidget* window) {
    if (!window)
        return;
    if (!window->isVisible()) {
        // Before the window manager has framed a window, Qt would hand it the point as the client
        // area's place, and a stored place would creep down by the title bar at every start.
        // The size is settled first: showing a window whose size still changes places it anew.
        const QPoint corner = window->pos();
        if (!window->testAttribute(Qt::WA_Resized))
            window->adjustSize();
        window->winId();
        if (QWindow* handle = window->windowHandle()) {
            handle->resize(window->size());
            handle->setFramePosition(corner);
        }
    }
    window->show();
}

} // namespace tessaro::basAPI
