#pragma once

// What the tests of window places read: the profile keys that store the places, the frame a
// shown window stands in, and the primary screen's available area.

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "settings/SettingsStore.h"

namespace tessaro::testing {

/// The text stored under key in section "profile", or "<absent>".
inline QString Stored(const char* key) {
    return ReadSetting(QString::fromLatin1(SectionProfile), QString::fromLatin1(key),
                       QStringLiteral("<absent>"));
}

/// Stores text under key in section "profile".
inline void Store(const char* key, const QString& text) {
    WriteSetting(QString::fromLatin1(SectionProfile), QString::fromLatin1(key), text);
}

/// The primary screen's area for windows.
inline QRect Available() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

/// The window's frame as the platform drew it, once it is shown.
inline QRect Frame(const QWidget* window) {
    return window->windowHandle()->frameGeometry();
}

} // namespace tessaro::testing
