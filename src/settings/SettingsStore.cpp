#include "settings/SettingsStore.h"

#include <optional>

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStringList>
#include <QtDebug>

#include "settings/IniText.h"

namespace tessaro {

namespace {

QString KeyPath(const QString& section, const QString& key) {
    return section + QLatin1Char('/') + key;
}

// The store's bytes: empty when there is no store yet, nothing when it exists but cannot be read.
std::optional<QByteArray> ReadStore(const QString& path) {
    QFile file(path);
    if (!QFileInfo::exists(path))
        return QByteArray();
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

// Replaces the store whole; flushing before the commit catches write errors before the rename.
bool ReplaceStore(const QString& path, const QByteArray& ini) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(ini) != ini.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

// The stored text, or nothing when the value is absent or is not a text this tool could write.
std::optional<QString> StoredText(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::QString:
        return value.toString();
    case QMetaType::QStringList:
        // An unquoted comma (a hand-edited "1,5") makes the INI reader split the text.
        return value.toStringList().join(QLatin1Char(','));
    default:
        return std::nullopt;
    }
}

} // namespace

QString SettingsFilePath() {
    // Organization only, no application name: "<config>/Ostrin Tessaro.ini", fixed for the run.
    static const QString path =
        QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Ostrin Tessaro"))
            .fileName();
    return path;
}

QString ReadSetting(const QString& section, const QString& key, const QString& defaultText) {
    const std::optional<QByteArray> ini = ReadStore(SettingsFilePath());
    std::optional<QVariantMap> values = ini ? ParseIniText(*ini) : std::nullopt;
    // Without a usable temporary folder the store is still readable in place.
    if (ini && !values)
        values = ParseIniFile(SettingsFilePath());
    if (!values) {
        qWarning("Settings store %s cannot be read; using defaults",
                 qPrintable(SettingsFilePath()));
        return defaultText;
    }
    return StoredText(values->value(KeyPath(section, key))).value_or(defaultText);
}

bool StoreSetting(const QString& section, const QString& key, const QString& text) {
    const QString path = SettingsFilePath();
    const std::optional<QByteArray> ini = ReadStore(path);
    const std::optional<QByteArray> updated =
        ini ? IniTextWithValue(*ini, KeyPath(section, key), text) : std::nullopt;
    if (!updated || !ReplaceStore(path, *updated)) {
        qWarning("Settings store %s cannot be written; %s/%s keeps its earlier value",
                 qPrintable(path), qPrintable(section), qPrintable(key));
        return false;
    }
    return true;
}

void WriteSetting(const QString& section, const QString& key, const QString& text) {
    StoreSetting(section, key, text);
}

} // namespace tessaro
