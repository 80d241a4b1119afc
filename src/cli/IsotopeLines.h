#pragma once

// The lines tessaro-mw writes under --isotopes after a formula's mass: the monoisotopic mass and
// the peaks, or one line saying why the formula has no pattern. Scripts read them, so they are
// the same in every language; only the decimal separator follows LC_NUMERIC.

#include "engine/IsotopePattern.h"

#include <string>
#include <string_view>

namespace tessaro {

/// The first word of the line written for a formula without a pattern, before a tab and the
/// reason.
inline constexpr std::string_view NoPatternWord = "no pattern";

/// "monoisotopic<TAB>m" and one "mass<TAB>intensity" line per peak (five and two decimals), or
/// "no pattern<TAB>reason"; each line ends with a line feed. Nothing for an input error.
std::string IsotopeLines(const basTestChem::IsotopePattern& pattern,
                         std::string_view decimalSeparator);

} // namespace tessaro
