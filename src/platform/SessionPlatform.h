#pragma once

// Which window system the program runs on. It places its windows and keeps one above another,
// which Wayland does not let a program do; in a Wayland session with an X server beside it
// (XWayland) it therefore runs on X unless the user chose a platform.

#include <QByteArray>
#include <QByteArrayList>

#include <string>
#include <string_view>

namespace tessaro {

/// What decides the platform: the session's environment and the command line.
struct SessionFacts {
    QByteArray sessionType;    // XDG_SESSION_TYPE
    QByteArray waylandDisplay; // WAYLAND_DISPLAY
    QByteArray display;        // DISPLAY
    QByteArray qpaPlatform;    // QT_QPA_PLATFORM
    QByteArrayList arguments;  // the command line, program name first
};

/// "xcb" in a Wayland session with DISPLAY set, where the user named no platform (neither
/// QT_QPA_PLATFORM nor -platform); otherwise empty, leaving the choice to Qt.
QByteArray PlatformFor(const SessionFacts& facts);

/// The facts of this process: its environment and command line.
SessionFacts CurrentSessionFacts(int argc, char** argv);

/// Applies PlatformFor to this process's environment and command line; call before the
/// QApplication is made.
void ChoosePlatform(int argc, char** argv);

/// The line written when no display could be opened, with what the session offered:
/// "tessaro: no display could be opened (DISPLAY not set, WAYLAND_DISPLAY not set)"; a platform
/// named by QT_QPA_PLATFORM or -platform comes first. In the language of a UiLanguage code;
/// ends in a line feed.
std::string NoDisplayLine(const SessionFacts& facts, std::string_view language);

/// Whether the window system reports and takes the places of top-level windows: not so natively
/// on Wayland. Needs a running QGuiApplication.
bool WindowPlacesKnown();

} // namespace tessaro
