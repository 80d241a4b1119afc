#include "platform/EndDialogs.h"

#include <QApplication>
#include <QDialog>
#include <QThread>
#include <QTimer>
#include <QWidget>

namespace tessaro {

namespace {

// Ends the innermost pop-up menu or modal dialog; false when none is open.
bool EndInnermost() {
    if (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
        return true;
    }
    if (QWidget* modal = QApplication::activeModalWidget()) {
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
        return true;
    }
    return false;
}

} // namespace

void EndDialogsThen(QObject* context, std::function<void()> then) {
    const bool ended = EndInnermost();
    // The main loop is level 1; a dialog's or menu's own loop lies above it. Its exec() returns
    // once control goes back to it, so the next try comes from a timer.
    if (ended || QThread::currentThread()->loopLevel() > 1) {
        QTimer::singleShot(0, context, [context, then] { EndDialogsThen(context, then); });
        return;
    }
    then();
}

} // namespace tessaro
