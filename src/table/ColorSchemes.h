#pragma once

// The colour schemes: the built-in schemes 1 to 4 and 6 and the user colours kept in the settings
// section "colors", read and written in one fixed key order. A scheme number of 5 or above 6
// means the user colours.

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

/// The scheme number of the user colours.
inline constexpr int UserColorsScheme = 5;
/// The scheme number of "high contrast", the built-in scheme in which every symbol reads at 4.5:1
/// or more on its button, also for a red-green colour-blind eye.
inline constexpr int HighContrastScheme = 6;

/// Colours of built-in scheme 1 to 4 or 6; nothing for any other number.
std::optional<SchemeColors> BuiltInScheme(int scheme);
/// Whether a scheme number means the user colours: 5, and any number above the built-in ones.
bool UsesUserColors(int scheme);
/// The nine user colour keys in their read and write order, colS first, colMetal last.
std::span<const UserColorKey> UserColorKeys();

/// Sets the nine fields from built-in scheme 1 to 4 or 6, or from the stored user colours for 5;
/// any other number changes nothing. SchemeNumber is left alone.
void SetSchemeColors(TableState& state, int scheme);
/// Stores the nine fields as the user colours.
void WriteUserColors(const TableState& state);

} // namespace tessaro
