#include "table/Docking.h"

namespace tessaro {

QPoint DockedCalculatorCorner(QPoint tableCorner, QPoint infoPanelPlace) {
    // The sum mixes the outer frame and the client area, as the docked place always has.
    return tableCorner + infoPanelPlace + QPoint(25, 530);
}

QString DockingToolTip(bool placesKnown) {
    if (placesKnown)
        return QStringLiteral("calculator window on top");
    return QStringLiteral("calculator window on top - docking needs an X11 session");
}

} // namespace tessaro
