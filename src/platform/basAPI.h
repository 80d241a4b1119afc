#pragma once

// Calls on top-level windows. SetWindowZOrder puts a window always on top, at the top of the
// ordinary windows, or back to ordinary stacking, without moving, resizing or activating it; the
// table window's docking uses it on the calculator window. While a window it put on top is shown,
// every dialog the program shows is kept on top as well, so that it is stacked above that window
// and can be read; the dialog is an ordinary window again once it hides. ShowAtCorner first shows
// a window placed by its outer corner, as the settings give places, and keeps it on the screens.

class QWidget;

namespace tessaro::basAPI {

/// Mode of SetWindowZOrder: always on top of other windows.
inline constexpr int ZOrderTopmost = 0;
/// Mode of SetWindowZOrder: at the top of the ordinary windows.
inline constexpr int ZOrderTop = 1;
/// Mode of SetWindowZOrder: an ordinary window again.
inline constexpr int ZOrderNotTopmost = 2;

/// Restacks window by mode (0 always on top, 1 top of the ordinary windows, 2 ordinary) and
/// shows it if hidden; it is neither moved, resized nor activated. Other modes do nothing.
/// Dialogs shown while a window is always on top are kept on top too until they hide.
void SetWindowZOrder(QWidget* window, int mode);

/// Shows a top-level window with its outer corner, frame included, where move() put it; once the
/// window manager has framed it, a frame larger than foreseen is kept on the screens.
void ShowAtCorner(QWidget* window);

} // namespace tessaro::basAPI
