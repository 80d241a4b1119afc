#include "table/ColorSchemes.h"

#include <array>

#include "settings/SettingsStore.h"
#include "settings/TypedSettings.h"

namespace tessaro {
namespace {

constexpr std::array<ColorField, 9> kFieldOrder{
    ColorField::S,   ColorField::P,      ColorField::D,     ColorField::F,    ColorField::Metal,
    ColorField::Gas, ColorField::Liquid, ColorField::Solid, ColorField::Synth};

// Scheme 1 "gray colors", 2 "groups without colors", 3 "pastel", 4 "16 colors only".
constexpr std::array<SchemeColors, 4> kBuiltInSchemes{{
    {{0xFFFFFF, 0xCFCFCF, 0x9F9F9F, 0x6F6F6F, 0x5F5F5F, 0x6F6F6F, 0xFFFFFF, 0x000000, 0xDFDFDF}},
    {{0x8F8F8F, 0x8F8F8F, 0x8F8F8F, 0x8F8F8F, 0x000000, 0xFFFF00, 0xFF0000, 0x000080, 0x00FFFF}},
    {{0xC08080, 0xC08000, 0x808000, 0x008080, 0x0080FF, 0xFFFF00, 0xFF0000, 0xFFFFFF, 0x80FFFF}},
    {{0x008080, 0x000080, 0x808000, 0xC0C0C0, 0x800000, 0xFFFFFF, 0xFFFF00, 0x000000, 0x00FFFF}},
}};

// Scheme 6 "high contrast": light block grounds (yellow, periwinkle, pale azure, tan) under dark
// state inks (blue, brown, black, plum). Every ink reads at 5.5:1 or more on every ground; the
// grounds differ by lightness and by the blue-yellow axis, which a red-green colour-blind eye
// keeps, and so do the inks. The metal line is a dark red that stands out from the grounds.
constexpr SchemeColors kHighContrast{
    {0x00FFFF, 0xFFC0B0, 0xFFFFF0, 0x98B8E8, 0x0000A0, 0xE00010, 0x103860, 0x000000, 0x583858}};

constexpr std::array<UserColorKey, 9> kUserColorKeys{{
    {KeyColS, ColorField::S},
    {KeyColP, ColorField::P},
    {KeyColD, ColorField::D},
    {KeyColF, ColorField::F},
    {KeyColSynth, ColorField::Synth},
    {KeyColGas, ColorField::Gas},
    {KeyColLiquid, ColorField::Liquid},
    {KeyColSolid, ColorField::Solid},
    {KeyColMetal, ColorField::Metal},
}};

} // namespace

std::optional<SchemeColors> BuiltInScheme(int scheme) {
    if (scheme == HighContrastScheme)
        return kHighContrast;
    if (scheme < 1 || scheme > 4)
        return std::nullopt;
    return kBuiltInSchemes[static_cast<std::size_t>(scheme - 1)];
}

bool UsesUserColors(int scheme) {
    return scheme == UserColorsScheme || scheme > HighContrastScheme;
}

std::span<const UserColorKey> UserColorKeys() {
    return kUserColorKeys;
}

void SetSchemeColors(TableState& state, int scheme) {
    if (const std::optional<SchemeColors> colors = BuiltInScheme(scheme)) {
        for (std::size_t i = 0; i < kFieldOrder.size(); ++i)
            FieldRef(state, kFieldOrder[i]) = colors->values[i];
    } else if (scheme == UserColorsScheme) {
        const QString section = QString::fromLatin1(SectionColors);
        for (const UserColorKey& user : kUserColorKeys)
            FieldRef(state, user.field) = ReadColor(section, QString::fromLatin1(user.key));
    }
}

void WriteUserColors(const TableState& state) {
    const QString section = QString::fromLatin1(SectionColors);
    for (const UserColorKey& user : kUserColorKeys)
        WriteColor(section, QString::fromLatin1(user.key), FieldValue(state, user.field));
}

} // namespace tessaro
