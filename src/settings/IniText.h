#pragma once

// The INI text of the store handled as bytes in memory. QSettings parses and writes it, as it
// reads only files: a parse reads an anonymous in-memory file, so reading makes no file anywhere;
// a new text is written in a private folder the caller names (beside the store, so a full or
// missing TMPDIR plays no part), since Qt 6.4 renames a truncated file into place when a write
// fails while flushing. The store file itself is only read whole and replaced whole.

#include <optional>
#include <utility>

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariantMap>

namespace tessaro {

/// One value to store: key path ("section/key") and its text.
using IniValue = std::pair<QString, QString>;

/// The text a stored value reads as, or nothing when it is not a text this tool could have
/// written. An unquoted comma (a hand-edited "1,5") makes QSettings split the text into a list,
/// and a text with a NUL comes back from a rewrite as a list of variants; both read joined.
std::optional<QString> IniValueText(const QVariant& value);

/// Every readable key path ("section/key") of an INI text with its value; nothing when it cannot
/// be parsed, with the reason in *failure. Makes no file.
std::optional<QVariantMap> ParseIniText(const QByteArray& ini, QString* failure = nullptr);

/// The INI text with every given value stored and every other readable value kept, checked by
/// parsing it back (lines that read as nothing may come back readable); nothing when it cannot be
/// produced complete, with the reason in *failure. Its temporary files are made in folder and
/// removed before it returns.
std::optional<QByteArray> IniTextWithValues(const QByteArray& ini, const QList<IniValue>& values,
                                            const QString& folder, QString* failure = nullptr);

} // namespace tessaro
