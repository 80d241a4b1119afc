#include "settings/SettingsStore.h"

#include <optional>

#include <QSettings>
#include <QStringList>
#include <QVariant>
#include <QtDebug>

namespace tessaro {

namespace {

// Organization only, no application name: the store is "<config>/Ostrin Tessaro.ini".
constexpr const char* StoreName = "Ostrin Tessaro";

/// Applies the options every access to the store shares.
void Configure(QSettings& store) {
    // A system-wide file must not fill in keys the user never stored.
    store.setFallbacksEnabled(false);
    // Never fall back to rewriting the file in place, which could leave it half-written.
    store.setAtomicSyncRequired(true);
}

QString KeyPath(const QString& section, const QString& key) {
    return section + QLatin1Char('/') + key;
}

// The stored text, or nothing when the value is absent or is not a text this tool could write.
std::optional<QString> StoredText(const QSettings& store, const QString& path) {
    const QVariant value = store.value(path);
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
    QSettings store(QSettings::IniFormat, QSettings::UserScope, QString::fromLatin1(StoreName));
    return store.fileName();
}

QString ReadSetting(const QString& section, const QString& key, const QString& defaultText) {
    QSettings store(QSettings::IniFormat, QSettings::UserScope, QString::fromLatin1(StoreName));
    Configure(store);
    if (store.status() == QSettings::AccessError) {
        qWarning("Settings store %s cannot be read; using defaults", qPrintable(store.fileName()));
        return defaultText;
    }
    // A FormatError still leaves every well-formed line readable, so only warn about it.
    if (store.status() == QSettings::FormatError)
        qWarning("Settings store %s has damaged lines", qPrintable(store.fileName()));
    return StoredText(store, KeyPath(section, key)).value_or(defaultText);
}

bool StoreSetting(const QString& section, const QString& key, const QString& text) {
    const QString path = KeyPath(section, key);
    {
        QSettings store(QSettings::IniFormat, QSettings::UserScope, QString::fromLatin1(StoreName));
        Configure(store);
        const bool damaged = store.status() == QSettings::FormatError;
        store.setValue(path, text);
        store.sync();
        if (store.status() == QSettings::NoError)
            return true;
        if (store.status() == QSettings::AccessError || !damaged) {
            qWarning("Settings store %s cannot be written; %s keeps its earlier value",
                     qPrintable(store.fileName()), qPrintable(path));
            return false;
        }
    }
    // The first error sticks in QSettings, so after a FormatError only a fresh read tells success.
    QSettings check(QSettings::IniFormat, QSettings::UserScope, QString::fromLatin1(StoreName));
    Configure(check);
    if (StoredText(check, path) == text)
        return true;
    qWarning("Settings store %s cannot be written; %s keeps its earlier value",
             qPrintable(check.fileName()), qPrintable(path));
    return false;
}

void WriteSetting(const QString& section, const QString& key, const QString& text) {
    StoreSetting(section, key, text);
}

} // namespace tessaro
