/*
 * Holds every stored key with its section, text form and default text in one fixed table; lookups
 * scan it comparing exact spellings, and a key's default text comes from the row found.
 */
#include "settings/KeyTable.h"

#include <array>

#include "settings/SettingsStore.h"

namespace tessaro {

namespace {

// The row order is what SettingKeys hands out, profile keys first and then colours, so moving a
// row changes that order; the array size must match the row count.
constexpr std::array<SettingKey, 21> Keys{{
    {SectionProfile, KeyCLeft, SettingForm::Place, "510"},
    {SectionProfile, KeyCTop, SettingForm::Place, "510"},
    {SectionProfile, KeyAuto, SettingForm::Boolean, "False"},
    {SectionProfile, KeyStandard, SettingForm::Boolean, "False"},
    {SectionProfile, KeyTLeft, SettingForm::Place, "510"},
    {SectionProfile, KeyTTop, SettingForm::Place, "510"},
    {SectionProfile, KeyValue, SettingForm::SmallInteger, "1"},
    {SectionProfile, KeyElements, SettingForm::Boolean, "True"},
    {SectionProfile, KeyCrystal, SettingForm::Boolean, "False"},
    {SectionProfile, KeyInTable, SettingForm::SmallInteger, "0"},
    {SectionProfile, KeyDLeft, SettingForm::Place, "510"},
    {SectionProfile, KeyDTop, SettingForm::Place, "510"},
    {SectionColors, KeyColS, SettingForm::Colour, "14671839"},      // 0xDFDFDF
    {SectionColors, KeyColP, SettingForm::Colour, "11513775"},      // 0xAFAFAF
    {SectionColors, KeyColD, SettingForm::Colour, "9408399"},       // 0x8F8F8F
    {SectionColors, KeyColF, SettingForm::Colour, "7303023"},       // 0x6F6F6F
    {SectionColors, KeyColSynth, SettingForm::Colour, "16777215"},  // 0xFFFFFF
    {SectionColors, KeyColGas, SettingForm::Colour, "32768"},       // 0x008000
    {SectionColors, KeyColLiquid, SettingForm::Colour, "10485760"}, // 0xA00000
    {SectionColors, KeyColSolid, SettingForm::Colour, "0"},         // 0x000000
    {SectionColors, KeyColMetal, SettingForm::Colour, "8404992"},   // 0x804000
}};

} // namespace

std::span<const SettingKey> SettingKeys() {
    return Keys;
}

const SettingKey* FindSettingKey(const QString& section, const QString& key) {
    // Compares section and key case-sensitively, so "cleft" or "Colors" finds no row; with
    // twenty-one rows, a linear scan is enough.
    for (const SettingKey& row : Keys) {
        if (section == QLatin1String(row.section) && key == QLatin1String(row.key))
            return &row;
    }
    return nullptr;
}

QString DefaultSettingText(const QString& section, const QString& key) {
    const SettingKey* row = FindSettingKey(section, key);
    // For example, ("colors", "colGas") gives "32768", while ("profile", "colGas") gives an empty
    // text because the section does not match.
    return row ? QString::fromLatin1(row->defaultText) : QString();
}

} // namespace tessaro
