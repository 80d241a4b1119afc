#pragma once

// The per-user settings store: ReadSetting/WriteSetting over one INI file, the four text forms
// (place, Boolean, small integer, colour) and the key table with its defaults. The calculator and
// the table window read their keys while loading and write them while unloading.
//
// Map: SettingsStore (raw texts in "Ostrin Tessaro.ini", read whole, replaced whole) uses IniText
// (QSettings on private copies); TextForms (text <-> value rules) and KeyTable (every key, its form
// and default) feed TypedSettings (ReadPlace, WriteColor, ...), which windows call.

#include <QString>

namespace tessaro {

/// Section of window places and options.
inline constexpr const char* SectionProfile = "profile";
/// Section of the user colour scheme.
inline constexpr const char* SectionColors = "colors";

/// Text stored under section/key, or defaultText when nothing is stored or the store is unreadable.
QString ReadSetting(const QString& section, const QString& key, const QString& defaultText);
/// Stores text under section/key; a store that cannot be written leaves the earlier file intact.
void WriteSetting(const QString& section, const QString& key, const QString& text);
/// As WriteSetting, and tells whether the text reached the file.
bool StoreSetting(const QString& section, const QString& key, const QString& text);
/// Full path of the store file, "Ostrin Tessaro.ini" in the user's configuration folder.
QString SettingsFilePath();

} // namespace tessaro
