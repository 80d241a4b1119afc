#pragma once

#include <QString>
#include <QStringList>

namespace tessaro {

/// The folder of the Debian package fonts-wine, which holds Tahoma and MS Sans Serif.
inline constexpr const char* WineFontFolder = "/usr/share/wine/fonts";

/// What RegisterFonts found: the faces it had to replace, and the face that stands in for them.
struct FontFallback {
    QStringList missing;
    QString standIn;
};

/// Makes the faces the windows ask for available: Tahoma and MS Sans Serif from folder, Arial,
/// each else Liberation Sans, else the desktop's sans face. When a face is replaced, says so in
/// one warning line. Call once a QGuiApplication runs.
FontFallback RegisterFonts(const QString& folder = QString::fromLatin1(WineFontFolder));

} // namespace tessaro
