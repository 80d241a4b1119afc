#include "settings/IniText.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryFile>

namespace tessaro {

namespace {

// Opens a fresh temporary file holding ini; its unique name keeps QSettings' cache out of play.
bool FillTemporary(QTemporaryFile& file, const QByteArray& ini) {
    file.setFileTemplate(QDir::tempPath() + QStringLiteral("/tessaro-settings-XXXXXX.ini"));
    return file.open() && file.write(ini) == ini.size() && file.flush();
}

QVariantMap AllValues(const QSettings& settings) {
    QVariantMap values;
    for (const QString& keyPath : settings.allKeys())
        values.insert(keyPath, settings.value(keyPath));
    return values;
}

// Whole content of a file by name; QSettings may have renamed a new file over the open one.
std::optional<QByteArray> ReadWhole(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

} // namespace

std::optional<QVariantMap> ParseIniText(const QByteArray& ini) {
    if (ini.isEmpty())
        return QVariantMap();
    QTemporaryFile file;
    if (!FillTemporary(file, ini))
        return std::nullopt;
    const QSettings settings(file.fileName(), QSettings::IniFormat);
    // A FormatError still leaves every well-formed line readable.
    if (settings.status() == QSettings::AccessError)
        return std::nullopt;
    return AllValues(settings);
}

std::optional<QVariantMap> ParseIniFile(const QString& path) {
    const QSettings settings(path, QSettings::IniFormat);
    if (settings.status() == QSettings::AccessError)
        return std::nullopt;
    return AllValues(settings);
}

std::optional<QByteArray> IniTextWithValue(const QByteArray& ini, const QString& keyPath,
                                           const QString& text) {
    std::optional<QVariantMap> expected = ParseIniText(ini);
    if (!expected)
        return std::nullopt;
    expected->insert(keyPath, text);

    QTemporaryFile file;
    if (!FillTemporary(file, ini))
        return std::nullopt;
    {
        QSettings settings(file.fileName(), QSettings::IniFormat);
        settings.setValue(keyPath, text);
        settings.sync();
        if (settings.status() == QSettings::AccessError)
            return std::nullopt;
    }
    // QSettings can report success for a truncated file, so the result must parse back whole.
    const std::optional<QByteArray> written = ReadWhole(file.fileName());
    if (!written || ParseIniText(*written) != expected)
        return std::nullopt;
    return written;
}

} // namespace tessaro
