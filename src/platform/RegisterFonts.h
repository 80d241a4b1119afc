#pragma once

namespace tessaro {

/// Makes the faces the windows ask for available: Arial, Tahoma and MS Sans Serif, or
/// metric-compatible stand-ins, else the desktop's sans face. Call once a QGuiApplication runs.
void RegisterFonts();

} // namespace tessaro
