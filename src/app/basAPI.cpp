/*
 * Changes a window's stacking. It either raises the window or sets or clears stay-on-top without
 * re-creating the native window, and then shows the window without activating it if it was hidden.
 */
#include "app/basAPI.h"

#include <QWidget>
#include <QWindow>

namespace tessaro::basAPI {

void SetWindowZOrder(QWidget* window, int mode) {
    // A null window, or a mode outside the range from ZOrderTopmost to ZOrderNotTopmost, does
    // nothing.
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
        // The window's own no-activate setting is put back after the show, so later shows behave
        // as before.
        const bool quiet = window->testAttribute(Qt::WA_ShowWithoutActivating);
        window->setAttribute(Qt::WA_ShowWithoutActivating);
        window->show();
        window->setAttribute(Qt::WA_ShowWithoutActivating, quiet);
    }
}

} // namespace tessaro::basAPI
