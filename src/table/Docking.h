#pragma once

// Where the table docks the calculator window: over the element info panel, at a fixed offset
// from the panel's place. The table's DockCalculator moves the calculator there.

#include <QPoint>

namespace tessaro {

/// The calculator's outer top-left corner in twips when docked: the table window's outer corner
/// plus fraEl_Info's place in the client area plus 25 right and 530 down.
QPoint DockedCalculatorCorner(QPoint tableCorner, QPoint infoPanelPlace);

} // namespace tessaro
