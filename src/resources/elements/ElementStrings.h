#pragma once

// Built-in element data, looked up by number: the symbol (101 + 2i) and the twelve-field record
// (102 + 2i) of each element, the unit suffixes (1000 + k), the crystal-structure names
// (2000 + c), the export heading (10) and the symbol label (2500). The table window's info
// panel, exports and input read it; the formula engine has its own weights and never does.

#include <QString>

namespace tessaro {

/// Number of elements, ElementIndex 0 to 103.
inline constexpr int ElementCount = 104;
/// Number of fields in an element record.
inline constexpr int RecordFieldCount = 12;
/// Number of crystal-structure codes, 0 (none given) to 9.
inline constexpr int CrystalCodeCount = 10;

/// Key of the clipboard export heading.
inline constexpr int KeyExportHeading = 10;
/// Key of the unit suffix of record field 0; field k is at this key + k.
inline constexpr int KeyUnitSuffix = 1000;
/// Key of the name of crystal code 0; code c is at this key + c.
inline constexpr int KeyCrystalName = 2000;
/// Key of the label of the symbol line, "symbol: ".
inline constexpr int KeySymbolLabel = 2500;

/// Key of the symbol of the element with this ElementIndex.
constexpr int SymbolKey(int elementIndex) {
    return 101 + 2 * elementIndex;
}
/// Key of the record of the element with this ElementIndex.
constexpr int RecordKey(int elementIndex) {
    return 102 + 2 * elementIndex;
}

/// The built-in text under key; the empty text for a key that holds none.
QString ElementString(int key);

} // namespace tessaro
