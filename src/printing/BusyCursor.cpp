#include "printing/BusyCursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace tessaro {

BusyCursor::BusyCursor()
    : m_active(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
    if (m_active) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
}

BusyCursor::~BusyCursor() {
    if (m_active) {
        QGuiApplication::restoreOverrideCursor();
    }
}

} // namespace tessaro
