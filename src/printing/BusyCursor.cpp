/*
 * Puts Qt's wait cursor over every window for the object's lifetime, only when a GUI application
 * is running.
 */
#include "printing/BusyCursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace tessaro {

BusyCursor::BusyCursor()
    : active_(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
    if (active_) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
}

BusyCursor::~BusyCursor() {
    // Restores only what the constructor pushed, keeping Qt's stack of override cursors paired.
    if (active_) {
        QGuiApplication::restoreOverrideCursor();
    }
}

} // namespace tessaro
