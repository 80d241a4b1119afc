#include "settings/SettingsStore.h"

#include <algorithm>
#include <optional>
#include <utility>

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLockFile>
#include <QSaveFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QtDebug>

#include "platform/RegularFile.h"
#include "platform/TerminationHold.h"
#include "settings/IniText.h"
#include "settings/StoreFiles.h"
#include "settings/StorePlace.h"

namespace tessaro {

namespace {

QString KeyPath(const QString& section, const QString& key) {
    return section + QLatin1Char('/') + key;
}

QString StoreFolder(const QString& path) {
    return QFileInfo(path).absolutePath();
}

// The store's bytes (empty when there is no store yet), or why it cannot be read.
struct StoreBytes {
    std::optional<QByteArray> bytes;
    QString failure;
};

StoreBytes ReadStore(const QString& path) {
    RegularFileBytes file = ReadRegularFile(path, MaxStoreBytes);
    switch (file.outcome) {
    case RegularFileBytes::Outcome::Read:
        return {std::move(file.bytes), {}};
    case RegularFileBytes::Outcome::Missing:
        return {QByteArray(), {}};
    case RegularFileBytes::Outcome::Unreadable:
        break;
    }
    return {std::nullopt, file.failure};
}

// Replaces the store whole through a temporary file beside it; flushing before the commit
// catches write errors before the rename.
bool ReplaceStore(const QString& path, const QByteArray& ini, QString* failure) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *failure =
            QStringLiteral("no temporary file can be made beside it (%1)").arg(file.errorString());
        return false;
    }
    if (file.write(ini) != ini.size() || !file.flush()) {
        *failure = QStringLiteral("writing the new file failed (%1)").arg(file.errorString());
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        *failure = QStringLiteral("the new file cannot replace it (%1)").arg(file.errorString());
        return false;
    }
    return true;
}

// Warns about an unreadable store once until it reads again or fails another way.
void WarnUnreadable(const QString& path, const QString& failure) {
    static QString lastWarned;
    if (failure.isEmpty()) {
        lastWarned.clear();
        return;
    }
    const QString warning = path + QLatin1Char('\n') + failure;
    if (warning == lastWarned)
        return;
    lastWarned = warning;
    qWarning("Settings store %s cannot be read: %s; using defaults",
             qPrintable(QDir::toNativeSeparators(path)), qPrintable(failure));
}

// The store's path for the whole run; empty, said once, when there is none.
const QString& StorePath() {
    static const QString path = [] {
        const StorePlace place = LocateStore();
        if (place.path.isEmpty())
            qWarning("Settings are not stored: %s; using defaults", qPrintable(place.failure));
        return place.path;
    }();
    return path;
}

// What this run last found in the store under each key path it read: the stored text, or
// nothing when no readable text was stored there.
QHash<QString, std::optional<QString>>& LastRead() {
    static QHash<QString, std::optional<QString>> seen;
    return seen;
}

// Every value of the store; nothing (after one warning) when it cannot be read. The first read of
// a run, as the program starts, clears what a killed run left beside the store.
std::optional<QVariantMap> StoredValues(const QString& path) {
    static bool cleared = false;
    if (!std::exchange(cleared, true))
        RemoveLeftoversAtStart(path);
    const StoreBytes store = ReadStore(path);
    QString failure = store.failure;
    std::optional<QVariantMap> values;
    if (store.bytes)
        values = ParseIniText(*store.bytes, &failure);
    WarnUnreadable(path, values ? QString() : failure);
    return values;
}

// Each key path once, with the text last given for it.
QList<IniValue> LastOfEach(const QList<IniValue>& writes) {
    QList<IniValue> values;
    for (const IniValue& write : writes) {
        auto same = std::find_if(values.begin(), values.end(), [&write](const IniValue& value) {
            return value.first == write.first;
        });
        if (same == values.end())
            values.append(write);
        else
            same->second = write.second;
    }
    return values;
}

// The values that change the store. A text this run found stored under its key and did not
// change is left out while the store holds a readable value there, which another copy of the
// program may have written since: each copy stores only what it changed.
QList<IniValue> Changes(const QList<IniValue>& values, const QVariantMap& stored) {
    QList<IniValue> changes;
    for (const IniValue& value : values) {
        const auto seen = LastRead().constFind(value.first);
        const bool unchanged = seen != LastRead().cend() && *seen == value.second;
        if (!unchanged || !stored.contains(value.first))
            changes.append(value);
    }
    return changes;
}

// Whether the store already holds every value or this run's unchanged reading of it.
bool NothingToStore(const QString& path, const QList<IniValue>& values) {
    const StoreBytes store = ReadStore(path);
    const std::optional<QVariantMap> stored =
        store.bytes ? ParseIniText(*store.bytes) : std::nullopt;
    return stored && Changes(values, *stored).isEmpty();
}

// Writes the changes among values into the store as it is now, under its lock; the earlier file
// stays when any part fails.
bool WriteChanges(const QString& path, const QList<IniValue>& values, QString* failure) {
    // Most closes change nothing, and then need neither the lock nor a temporary file.
    if (NothingToStore(path, values))
        return true;
    if (!QDir().mkpath(StoreFolder(path))) {
        *failure = QStringLiteral("its folder cannot be made");
        return false;
    }
    // Made first, so it ends last: a request to end the program waits (a few seconds at most)
    // until the lock and the work folder are gone, and cuts neither the lock nor the replacement
    // in half.
    const TerminationHold hold;
    QLockFile lock(StoreLockPath(path));
    if (!TakeStoreLock(lock, failure))
        return false;
    RemoveLeftovers(path);
    const StoreBytes store = ReadStore(path);
    if (!store.bytes) {
        *failure = store.failure;
        return false;
    }
    const std::optional<QVariantMap> stored = ParseIniText(*store.bytes, failure);
    if (!stored)
        return false;
    const QList<IniValue> changes = Changes(values, *stored);
    if (changes.isEmpty())
        return true;
    QTemporaryDir work(WorkFolderTemplate(path));
    if (!work.isValid()) {
        *failure = QStringLiteral("no temporary file can be made in %1: %2")
                       .arg(QDir::toNativeSeparators(StoreFolder(path)), work.errorString());
        return false;
    }
    const std::optional<QByteArray> updated =
        IniTextWithValues(*store.bytes, changes, work.path(), failure);
    if (!updated || !ReplaceStore(path, *updated, failure))
        return false;
    for (const IniValue& change : changes)
        LastRead().insert(change.first, change.second);
    return true;
}

// Stores every value in one replacement of the file; the earlier file stays when any part fails,
// and a warning names the keys that keep their earlier values.
void StoreValues(const QList<IniValue>& writes) {
    const QString& path = StorePath();
    // Without a store, the one warning was given when the run looked for it.
    if (path.isEmpty())
        return;
    const QList<IniValue> values = LastOfEach(writes);
    QString failure;
    if (WriteChanges(path, values, &failure))
        return;
    QStringList keys;
    for (const IniValue& value : values)
        keys << value.first;
    qWarning("Settings store %s cannot be written: %s; %s keep%s earlier value%s",
             qPrintable(QDir::toNativeSeparators(path)), qPrintable(failure),
             qPrintable(keys.join(QStringLiteral(", "))), keys.size() == 1 ? "s its" : " their",
             keys.size() == 1 ? "" : "s");
}

// Writes gathered by the open batches, in the order they were made.
struct Batch {
    int depth = 0;
    QList<IniValue> writes;
};

Batch& OpenBatch() {
    static Batch batch;
    return batch;
}

// Stores what the open batches gathered; a batch that gathered nothing touches no file.
void StoreGathered() {
    const QList<IniValue> writes = std::exchange(OpenBatch().writes, {});
    if (!writes.isEmpty())
        StoreValues(writes);
}

} // namespace

SettingsBatch::SettingsBatch() {
    ++OpenBatch().depth;
}

SettingsBatch::~SettingsBatch() {
    if (OpenBatch().depth == 1)
        StoreGathered();
    --OpenBatch().depth;
}

QString SettingsFilePath() {
    return StorePath();
}

QString ReadSetting(const QString& section, const QString& key, const QString& defaultText) {
    const QString keyPath = KeyPath(section, key);
    // A write not yet stored is what the next read must see.
    const QList<IniValue>& pending = OpenBatch().writes;
    for (auto it = pending.crbegin(); it != pending.crend(); ++it) {
        if (it->first == keyPath)
            return it->second;
    }
    const QString& path = StorePath();
    const std::optional<QVariantMap> values = path.isEmpty() ? std::nullopt : StoredValues(path);
    if (!values)
        return defaultText;
    const std::optional<QString> text = IniValueText(values->value(keyPath));
    LastRead().insert(keyPath, text);
    return text.value_or(defaultText);
}

void WriteSetting(const QString& section, const QString& key, const QString& text) {
    const IniValue value{KeyPath(section, key), text};
    if (OpenBatch().depth > 0)
        OpenBatch().writes.append(value);
    else
        StoreValues({value});
}

} // namespace tessaro
