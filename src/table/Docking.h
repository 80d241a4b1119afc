#pragma once

// Where the table docks the calculator window: over the element info panel, at a fixed offset
// from the panel's place. The table's DockCalculator asks for the calculator there, and the app's
// TableHost moves it.

#include <QPoint>
#include <QString>

namespace tessaro {

/// The calculator's outer top-left corner in twips when docked: the table window's outer corner
/// plus fraEl_Info's place in the client area plus 25 right and 530 down.
QPoint DockedCalculatorCorner(QPoint tableCorner, QPoint infoPanelPlace);

/// The docking toggle's tool tip; where the window system lets no program place or stack its
/// windows (placesKnown false), it says that docking needs an X11 session.
QString DockingToolTip(bool placesKnown);

} // namespace tessaro
