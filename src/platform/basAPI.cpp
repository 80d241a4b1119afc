#include "platform/basAPI.h"

#include <QApplication>
#include <QEvent>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

#include "platform/ScreenPlace.h"

namespace tessaro::basAPI {
namespace {

// Told to the native window as it stands: setWindowFlags would hide and re-create it.
void SetStaysOnTop(QWidget* window, bool onTop) {
    Qt::WindowFlags flags = window->windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, onTop);
    window->overrideWindowFlags(flags);
    if (QWindow* handle = window->windowHandle())
        handle->setFlags(flags);
}

// A window kept always on top covers the ordinary windows, the dialogs of the program included:
// the user would answer a question he cannot read. While such a window is shown, each dialog is
// kept on top as well from the moment it is shown, before the window manager maps it, and is
// told to the window manager as belonging to the topmost window: a window manager keeps a dialog
// above the window it belongs to, and may otherwise slip it under the topmost window when that
// has the focus. The dialog's widget parent, which places it, stays; both return as it hides.
class DialogsOnTop : public QObject {
public:
    /// The one filter of the running application, installed on first use.
    static DialogsOnTop& Instance() {
        static QPointer<DialogsOnTop> filter;
        if (!filter) {
            filter = new DialogsOnTop(qApp);
            qApp->installEventFilter(filter);
        }
        return *filter;
    }

    /// Notes whether window is kept always on top now.
    void Track(QWidget* window, bool topmost) {
        topmost_.removeIf([window](const QPointer<QWidget>& w) { return !w || w == window; });
        if (topmost)
            topmost_.append(window);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if ((event->type() != QEvent::Show && event->type() != QEvent::Hide) ||
            event->spontaneous() || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow() && widget->windowType() == Qt::Dialog) {
            if (event->type() == QEvent::Show)
                KeepOnTop(widget);
            else
                Restore(widget);
        }
        return false;
    }

private:
    explicit DialogsOnTop(QObject* parent) : QObject(parent) {}

    // A dialog put on top here and the window it belonged to before.
    struct Kept {
        QPointer<QWidget> dialog;
        QPointer<QWindow> owner;
    };

    void KeepOnTop(QWidget* dialog) {
        QWindow* handle = dialog->windowHandle();
        const auto shown =
            std::find_if(topmost_.begin(), topmost_.end(), [dialog](const QPointer<QWidget>& w) {
                // A minimized window covers nothing, and a dialog of it might be hidden with it.
                return w && w != dialog && w->isVisible() && !w->isMinimized();
            });
        if (!handle || shown == topmost_.end() ||
            dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
            return;
        QWindow* owner = handle->transientParent();
        kept_.append({dialog, owner});
        SetStaysOnTop(dialog, true);
        // A dialog of a dialog on top already stands above it; a window-modal dialog blocks the
        // window it belongs to, which must stay the same.
        const bool ownerOnTop = owner && owner->flags().testFlag(Qt::WindowStaysOnTopHint);
        if (!ownerOnTop && dialog->windowModality() != Qt::WindowModal)
            handle->setTransientParent((*shown)->windowHandle());
    }

    void Restore(QWidget* dialog) {
        kept_.removeIf([](const Kept& r) { return !r.dialog; });
        const auto entry = std::find_if(kept_.begin(), kept_.end(),
                                        [dialog](const Kept& r) { return r.dialog == dialog; });
        if (entry == kept_.end())
            return;
        SetStaysOnTop(dialog, false);
        if (QWindow* handle = dialog->windowHandle())
            handle->setTransientParent(entry->owner);
        kept_.erase(entry);
    }

    QList<QPointer<QWidget>> topmost_;
    QList<Kept> kept_;
};

} // namespace

void SetWindowZOrder(QWidget* window, int mode) {
    if (!window || mode < ZOrderTopmost || mode > ZOrderNotTopmost)
        return;
    if (mode == ZOrderTop) {
        window->raise();
    } else {
        SetStaysOnTop(window, mode == ZOrderTopmost);
        if (qApp)
            DialogsOnTop::Instance().Track(window, mode == ZOrderTopmost);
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
        SettleSize(window);
        window->winId();
        if (QWindow* handle = window->windowHandle()) {
            handle->resize(window->size());
            handle->setFramePosition(corner);
        }
        KeepOnScreenWhenFramed(window);
    }
    window->show();
}

} // namespace tessaro::basAPI
