#pragma once

// The INI text of the store handled as bytes in memory. QSettings parses and writes it, but only
// on private temporary files in a folder the caller names (the store's own folder, so a full or
// missing TMPDIR plays no part): QSettings caches a file by name, size and time stamp (a rewrite
// of the same size within one tick reads stale), and Qt 6.4 renames a truncated file into place
// when a write fails while flushing. The store file itself is only read whole and replaced whole.

#include <optional>
#include <utility>

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariantMap>

namespace tessaro {

/// One value to store: key path ("section/key") and its text.
using IniValue = std::pair<QString, QString>;

/// Every key path ("section/key") of an INI text with its value; nothing when it cannot be
/// parsed, with the reason in *failure. The private copy is made in folder.
std::optional<QVariantMap> ParseIniText(const QByteArray& ini, const QString& folder,
                                        QString* failure = nullptr);

/// Every key path of an INI file read in place; for when no temporary file can be made.
std::optional<QVariantMap> ParseIniFile(const QString& path);

/// The INI text with every given value stored and every other value kept, checked by parsing it
/// back; nothing when it cannot be produced complete, with the reason in *failure.
std::optional<QByteArray> IniTextWithValues(const QByteArray& ini, const QList<IniValue>& values,
                                            const QString& folder, QString* failure = nullptr);

} // namespace tessaro
