#pragma once

namespace tessaro {

/// Makes the faces the windows ask for available: Arial and Tahoma, or metric-compatible
/// stand-ins, else the desktop's sans face. Call once a QGuiApplication runs.
void RegisterFonts();

/// The face of labels, menus and the result box. An outline face, so its text grows with the
/// screen's scale; it keeps the widths and heights the windows were laid out for at 96 DPI.
inline constexpr const char* StandardFamily = "Tahoma";

} // namespace tessaro
