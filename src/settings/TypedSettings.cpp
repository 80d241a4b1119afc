#include "settings/TypedSettings.h"

#include <QtDebug>

#include "settings/SettingsStore.h"

namespace tessaro {

namespace {

// Default text of a key; a key missing from the table is a programming slip, so say so.
QString DefaultFor(const QString& section, const QString& key) {
    if (!FindSettingKey(section, key))
        qWarning("Settings key %s/%s is not in the key table", qPrintable(section),
                 qPrintable(key));
    return DefaultSettingText(section, key);
}

// Value of the stored text, else of the default text, else the type's zero.
template <typename T, typename Parse>
T ReadTyped(const QString& section, const QString& key, Parse parse, Parse parseDefault) {
    const QString defaultText = DefaultFor(section, key);
    if (const std::optional<T> stored = parse(ReadSetting(section, key, defaultText)))
        return *stored;
    return parseDefault(defaultText).value_or(T{});
}

} // namespace

float ReadPlace(const QString& section, const QString& key) {
    // Defaults are written with a point, whatever the user's locale.
    return ReadTyped<float>(
        section, key, +[](QStringView text) { return ParsePlace(text); },
        +[](QStringView text) { return ParsePlace(text, QLocale::c()); });
}

std::optional<float> ReadStoredPlace(const QString& section, const QString& key) {
    return ParsePlace(ReadSetting(section, key, QString()));
}

bool ReadBool(const QString& section, const QString& key) {
    return ReadTyped<bool>(section, key, &ParseBool, &ParseBool);
}

std::optional<bool> ReadStoredBool(const QString& section, const QString& key) {
    return ParseBool(ReadSetting(section, key, QString()));
}

qint16 ReadSmallInt(const QString& section, const QString& key) {
    return ReadTyped<qint16>(section, key, &ParseSmallInt, &ParseSmallInt);
}

qint32 ReadColor(const QString& section, const QString& key) {
    return ReadTyped<qint32>(section, key, &ParseColor, &ParseColor);
}

void WritePlace(const QString& section, const QString& key, float twips) {
    WriteSetting(section, key, PlaceText(twips));
}

void WriteBool(const QString& section, const QString& key, bool value) {
    WriteSetting(section, key, BoolText(value));
}

void WriteSmallInt(const QString& section, const QString& key, qint16 value) {
    WriteSetting(section, key, SmallIntText(value));
}

void WriteColor(const QString& section, const QString& key, qint32 value) {
    WriteSetting(section, key, ColorText(value));
}

} // namespace tessaro
