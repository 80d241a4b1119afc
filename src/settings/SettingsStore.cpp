#include "settings/SettingsStore.h"

#include <optional>
#include <utility>

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStringList>
#include <QtDebug>

#include "platform/RegularFile.h"
#include "settings/IniText.h"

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

// Every value of the store; nothing (after one warning) when it cannot be read.
std::optional<QVariantMap> StoredValues(const QString& path) {
    const StoreBytes store = ReadStore(path);
    QString failure = store.failure;
    std::optional<QVariantMap> values;
    if (store.bytes) {
        values = ParseIniText(*store.bytes, StoreFolder(path), &failure);
        // Where no private copy can be made (a read-only folder), the checked file is read in
        // place.
        if (!values)
            values = ParseIniFile(path);
    }
    WarnUnreadable(path, values ? QString() : failure);
    return values;
}

// Stores every value in one replacement of the file; the earlier file stays when any part fails.
bool StoreValues(const QList<IniValue>& values) {
    const QString path = SettingsFilePath();
    const StoreBytes store = ReadStore(path);
    QString failure = store.failure;
    std::optional<QByteArray> updated;
    if (store.bytes && !QDir().mkpath(StoreFolder(path)))
        failure = QStringLiteral("its folder cannot be made");
    else if (store.bytes)
        updated = IniTextWithValues(*store.bytes, values, StoreFolder(path), &failure);
    if (updated && ReplaceStore(path, *updated, &failure))
        return true;
    QStringList keys;
    for (const IniValue& value : values)
        keys << value.first;
    qWarning("Settings store %s cannot be written: %s; %s keep%s earlier value%s",
             qPrintable(QDir::toNativeSeparators(path)), qPrintable(failure),
             qPrintable(keys.join(QStringLiteral(", "))), keys.size() == 1 ? "s its" : " their",
             keys.size() == 1 ? "" : "s");
    return false;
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

} // namespace

SettingsBatch::SettingsBatch() {
    ++OpenBatch().depth;
}

SettingsBatch::~SettingsBatch() {
    if (OpenBatch().depth == 1)
        Commit();
    --OpenBatch().depth;
}

bool SettingsBatch::Commit() {
    const QList<IniValue> writes = std::exchange(OpenBatch().writes, {});
    return writes.isEmpty() || StoreValues(writes);
}

QString SettingsFilePath() {
    // Organization only, no application name: "<config>/Ostrin Tessaro.ini", fixed for the run.
    static const QString path =
        QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Ostrin Tessaro"))
            .fileName();
    return path;
}

QString ReadSetting(const QString& section, const QString& key, const QString& defaultText) {
    const QString keyPath = KeyPath(section, key);
    // A write not yet stored is what the next read must see.
    const QList<IniValue>& pending = OpenBatch().writes;
    for (auto it = pending.crbegin(); it != pending.crend(); ++it) {
        if (it->first == keyPath)
            return it->second;
    }
    const std::optional<QVariantMap> values = StoredValues(SettingsFilePath());
    if (!values)
        return defaultText;
    return IniValueText(values->value(keyPath)).value_or(defaultText);
}

bool StoreSetting(const QString& section, const QString& key, const QString& text) {
    const IniValue value{KeyPath(section, key), text};
    if (OpenBatch().depth > 0) {
        OpenBatch().writes.append(value);
        return true;
    }
    return StoreValues({value});
}

void WriteSetting(const QString& section, const QString& key, const QString& text) {
    StoreSetting(section, key, text);
}

} // namespace tessaro
