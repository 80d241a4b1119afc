#pragma once

// The colour schemes: the four built-in schemes and the user colours kept in the settings
// section "colors", read and written in one fixed key order.

#include <optional>
#include <span>

#include "table/TableLayout.h"
#include "table/TableState.h"

namespace tessaro {

/// The nine colours of a scheme, in field order S, P, D, F, Metal, Gas, Liquid, Solid, Synth.
struct SchemeColors {
    ColorValue values[9];
};

/// A user colour key of section "colors" and the field it holds.
struct UserColorKey {
    const char* key;
    ColorField field;
};

/// Colours of built-in scheme 1 to 4; nothing for any other number.
std::optional<SchemeColors> BuiltInScheme(int scheme);
/// The nine user colour keys in their read and write order, colS first, colMetal last.
std::span<const UserColorKey> UserColorKeys();

/// Sets the nine fields from scheme 1 to 4, or from the stored user colours for 5; any other
/// number changes nothing. SchemeNumber is left alone.
void SetSchemeColors(TableState& state, int scheme);
/// Stores the nine fields as the user colours.
void WriteUserColors(const TableState& state);

} // namespace tessaro
