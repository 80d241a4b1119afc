#pragma once

// Every key of the settings store with its section, text form and default text, in the order in
// which the windows read them. The typed helpers take each key's default from here.

#include <span>

#include <QString>

namespace tessaro {

/// How a key's value is turned into text and back.
enum class SettingForm { Place, Boolean, SmallInteger, Colour };

/// One row of the key table.
struct SettingKey {
    const char* section;     // "profile" or "colors"
    const char* key;         // spelt exactly as stored, letter case included
    SettingForm form;        // text form of the value
    const char* defaultText; // text used when nothing readable is stored
};

inline constexpr const char* KeyCLeft = "CLeft";         // calculator window left edge
inline constexpr const char* KeyCTop = "CTop";           // calculator window top edge
inline constexpr const char* KeyAuto = "auto";           // automatic mode
inline constexpr const char* KeyStandard = "standard";   // standard atomic weights chosen
inline constexpr const char* KeyTLeft = "TLeft";         // table window left edge
inline constexpr const char* KeyTTop = "TTop";           // table window top edge
inline constexpr const char* KeyValue = "value";         // colour scheme number
inline constexpr const char* KeyElements = "elements";   // element info panel shown
inline constexpr const char* KeyCrystal = "crystal";     // crystal legend shown
inline constexpr const char* KeyInTable = "intable";     // calculator docked on the table
inline constexpr const char* KeyDLeft = "DLeft";         // formula details window left edge
inline constexpr const char* KeyDTop = "DTop";           // formula details window top edge
inline constexpr const char* KeyColS = "colS";           // s-block background
inline constexpr const char* KeyColP = "colP";           // p-block background
inline constexpr const char* KeyColD = "colD";           // d-block background
inline constexpr const char* KeyColF = "colF";           // f-block background
inline constexpr const char* KeyColSynth = "colSynth";   // text of synthetic elements
inline constexpr const char* KeyColGas = "colGas";       // text of gases
inline constexpr const char* KeyColLiquid = "colLiquid"; // text of liquids
inline constexpr const char* KeyColSolid = "colSolid";   // text of solids
inline constexpr const char* KeyColMetal = "colMetal";   // metal line

/// All twenty-one keys, profile keys first, colours in their read and write order.
std::span<const SettingKey> SettingKeys();
/// The row of section/key (exact spelling), or nullptr for a key the tool does not store.
const SettingKey* FindSettingKey(const QString& section, const QString& key);
/// Default text of section/key; empty for a key the tool does not store.
QString DefaultSettingText(const QString& section, const QString& key);

} // namespace tessaro
