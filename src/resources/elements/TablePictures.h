#pragma once

// Pictures of the periodic table window that are not crystal structures: its window icon
// (resource 502) and the close mark of its two panels.

#include <QIcon>
#include <QImage>

namespace tessaro {

/// Icon resource 502, the periodic table window's icon.
QIcon TableWindowIcon();
/// The 13 x 13 close mark: a small raised grey button with a black diagonal cross.
QImage CloseMarkPicture();

} // namespace tessaro
