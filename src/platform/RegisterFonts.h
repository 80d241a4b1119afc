#pragma once

#include <QString>
#include <QStringList>

namespace tessaro {

/// The face of labels, menus and the result box. An outline face, so its text grows with the
/// screen's scale; it keeps the widths and heights the windows were laid out for at 96 DPI.
inline constexpr const char* StandardFamily = "Tahoma";
/// The face of the formula box and of the help text.
inline constexpr const char* ArialFamily = "Arial";
/// The face with Arial's metrics that stands in for a missing face before the desktop's own.
inline constexpr const char* StandInFamily = "Liberation Sans";

/// The folder of the Debian package fonts-wine, which holds Tahoma.
inline constexpr const char* WineFontFolder = "/usr/share/wine/fonts";
/// The faces the windows take from that folder (files with the metrics of the named faces); the
/// first file holds the first family.
inline constexpr const char* WineFontFiles[] = {"tahoma.ttf", "tahomabd.ttf"};
inline constexpr const char* WineFamilies[] = {StandardFamily};

/// What RegisterFonts found: the faces it had to replace, and the face that stands in for them.
struct FontFallback {
    QStringList missing;
    QString standIn;
};

/// Makes the faces the windows ask for available: Tahoma from folder and Arial, each else
/// Liberation Sans, else the desktop's sans face. A face file that fontconfig already lists is
/// taken as it is, not read again. When a face is replaced, says so in one warning line. Call
/// once a QGuiApplication runs.
FontFallback RegisterFonts(const QString& folder = QString::fromLatin1(WineFontFolder));

} // namespace tessaro
