#pragma once

#include <QString>
#include <QStringList>

namespace tessaro {

/// The folder of the Debian package fonts-wine, which holds Tahoma and MS Sans Serif.
inline constexpr const char* WineFontFolder = "/usr/share/wine/fonts";
/// The faces the windows take from that folder (files with the metrics of the named faces); the
/// first file holds the first family.
inline constexpr const char* WineFontFiles[] = {"tahoma.ttf", "tahomabd.ttf", "ms_sans_serif.ttf"};
inline constexpr const char* WineFamilies[] = {"Tahoma", "MS Sans Serif"};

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
