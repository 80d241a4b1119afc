#pragma once

// Pictures of the periodic table window that are not crystal structures: its window icon
// (resource 502), the close mark of its two panels and the face of the docking toggle.

#include <QIcon>
#include <QImage>

namespace tessaro {

/// Icon resource 502, the periodic table window's icon.
QIcon TableWindowIcon();
/// The 13 x 13 close mark: a small raised grey button with a black diagonal cross.
QImage CloseMarkPicture();
/// The 16 x 16 face of the docking toggle: the calculator's window in front of the table's.
QImage OnTopPicture();

} // namespace tessaro
