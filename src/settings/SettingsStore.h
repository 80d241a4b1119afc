#pragma once

// The per-user settings store: ReadSetting/WriteSetting over one INI file, the four text forms
// (place, Boolean, small integer, colour) and the key table with its defaults. The calculator and
// the table window read their keys while loading and write them while unloading.
//
// Map: SettingsStore (raw texts in "Ostrin Tessaro.ini": only a regular file of at most 1 MiB is
// read, opened without blocking; a batch stores the values it changed into the file as it is at
// that moment, under a lock beside it, in one atomic replacement) uses StorePlace (where the file
// is), StoreFiles (the lock, work folders, leftovers of killed runs) and IniText (QSettings over
// in-memory copies and private work folders); TextForms (text <-> value rules) and KeyTable
// (every key, its form and default) feed TypedSettings (ReadPlace, WriteColor, ...), which
// windows call. Every window close is one batch.

#include <QString>

namespace tessaro {

/// Section of window places and options.
inline constexpr const char* SectionProfile = "profile";
/// Section of the user colour scheme.
inline constexpr const char* SectionColors = "colors";
/// Largest store that is read; a bigger file is an unreadable store and is left as it is.
inline constexpr qint64 MaxStoreBytes = 1024 * 1024;

/// Text stored under section/key, or defaultText when nothing is stored or the store is unreadable.
QString ReadSetting(const QString& section, const QString& key, const QString& defaultText);
/// Stores text under section/key; a store that cannot be written leaves the earlier file intact
/// and says so in a warning.
void WriteSetting(const QString& section, const QString& key, const QString& text);
/// Full path of the store file, "Ostrin Tessaro.ini" in the user's configuration folder; empty
/// when the user has no home folder, and then nothing is stored.
QString SettingsFilePath();

/// Gathers the writes made while it lives and stores them in one replacement of the file when the
/// outermost batch ends. Each window close is one: the table closing within the calculator's close
/// joins the calculator's batch. A text this run read from the store and writes back unchanged is
/// not stored, so what another copy of the program stored meanwhile stays. A batch that gathered
/// nothing leaves the file alone; one whose writes do not reach the file says so in a warning.
class SettingsBatch {
public:
    SettingsBatch();
    ~SettingsBatch();
    SettingsBatch(const SettingsBatch&) = delete;
    SettingsBatch& operator=(const SettingsBatch&) = delete;
};

} // namespace tessaro
