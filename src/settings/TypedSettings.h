#pragma once

// Typed reads and writes of the store's keys, so windows never parse texts themselves. A read
// gives the key's default from the key table when nothing readable is stored.

#include <optional>

#include <QString>

#include "settings/KeyTable.h"
#include "settings/TextForms.h"

namespace tessaro {

/// Window edge in twips stored under section/key, in the user's number format.
float ReadPlace(const QString& section, const QString& key);
/// Window edge in twips stored under section/key; nothing when no readable place is stored there.
std::optional<float> ReadStoredPlace(const QString& section, const QString& key);
/// Truth value stored under section/key.
bool ReadBool(const QString& section, const QString& key);
/// Truth value stored under section/key; nothing when no readable truth value is stored there.
std::optional<bool> ReadStoredBool(const QString& section, const QString& key);
/// 16-bit integer stored under section/key (a text not beginning with a number reads 0).
qint16 ReadSmallInt(const QString& section, const QString& key);
/// Colour stored under section/key, a 32-bit integer.
qint32 ReadColor(const QString& section, const QString& key);

/// Stores a window edge in twips under section/key.
void WritePlace(const QString& section, const QString& key, float twips);
/// Stores a truth value under section/key.
void WriteBool(const QString& section, const QString& key, bool value);
/// Stores a 16-bit integer under section/key.
void WriteSmallInt(const QString& section, const QString& key, qint16 value);
/// Stores a colour, a 32-bit integer, under section/key.
void WriteColor(const QString& section, const QString& key, qint32 value);

} // namespace tessaro
