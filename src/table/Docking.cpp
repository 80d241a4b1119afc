#include "table/Docking.h"

#include <QCoreApplication>

namespace tessaro {
namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(tessaro::Docking)
};

} // namespace

QPoint DockedCalculatorCorner(QPoint tableCorner, QPoint infoPanelPlace) {
    // An outer corner plus a place in the client area, the frame between them left out on
    // purpose: the fixed 530 twips down stand in for the table's title and menu bar, so the
    // docked place follows from the table's place alone and is the same under every window
    // manager, whatever frame it draws.
    return tableCorner + infoPanelPlace + QPoint(25, 530);
}

QString DockingToolTip(bool placesKnown) {
    if (placesKnown)
        return Texts::tr("calculator window on top");
    return Texts::tr("calculator window on top - docking needs an X11 session");
}

} // namespace tessaro
