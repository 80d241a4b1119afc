/*
 * Maps TableSettings to and from the keys of the profile section, one typed read or write per
 * field. Reading fills every field; writing leaves the stored place alone unless hasPlace is set.
 */
#include "table/TableSettings.h"

#include "settings/SettingsStore.h"
#include "settings/TypedSettings.h"

namespace tessaro {
namespace {

QString Profile() {
    return QString::fromLatin1(SectionProfile);
}

QString Key(const char* key) {
    return QString::fromLatin1(key);
}

} // namespace

TableSettings ReadTableSettings() {
    TableSettings values;
    // Either edge found counts as a stored place; a missing edge is still read through ReadPlace
    // below.
    values.hasPlace = ReadStoredPlace(Profile(), Key(KeyTLeft)).has_value() ||
                      ReadStoredPlace(Profile(), Key(KeyTTop)).has_value();
    values.place = QPoint(qRound(ReadPlace(Profile(), Key(KeyTLeft))),
                          qRound(ReadPlace(Profile(), Key(KeyTTop))));
    values.scheme = ReadSmallInt(Profile(), Key(KeyValue));
    values.elementInfo = ReadBool(Profile(), Key(KeyElements));
    values.crystals = ReadBool(Profile(), Key(KeyCrystal));
    values.inTable = ReadSmallInt(Profile(), Key(KeyInTable));
    return values;
}

void WriteTableSettings(const TableSettings& values) {
    if (values.hasPlace) {
        // Stored as float twips, which the read rounds back with qRound.
        WritePlace(Profile(), Key(KeyTLeft), float(values.place.x()));
        WritePlace(Profile(), Key(KeyTTop), float(values.place.y()));
    }
    WriteSmallInt(Profile(), Key(KeyValue), values.scheme);
    WriteBool(Profile(), Key(KeyElements), values.elementInfo);
    WriteBool(Profile(), Key(KeyCrystal), values.crystals);
    WriteSmallInt(Profile(), Key(KeyInTable), values.inTable);
}

} // namespace tessaro
