#pragma once

// The INI text of the store handled as bytes in memory. QSettings parses and writes it, but only
// on private temporary files: QSettings caches a file by name, size and time stamp (a rewrite of
// the same size within one tick reads stale), and Qt 6.4 renames a truncated file into place when
// a write fails while flushing. The store file itself is only read whole and replaced whole.

#include <optional>

#include <QByteArray>
#include <QString>
#include <QVariantMap>

namespace tessaro {

/// Every key path ("section/key") of an INI text with its value; nothing when it cannot be parsed.
std::optional<QVariantMap> ParseIniText(const QByteArray& ini);

/// Every key path of an INI file read in place; for when no temporary file can be made.
std::optional<QVariantMap> ParseIniFile(const QString& path);

/// The INI text with text stored under keyPath and every other value kept, checked by parsing it
/// back; nothing when it cannot be produced complete.
std::optional<QByteArray> IniTextWithValue(const QByteArray& ini, const QString& keyPath,
                                           const QString& text);

} // namespace tessaro
