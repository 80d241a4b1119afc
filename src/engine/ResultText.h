#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tessaro::basTestChem {

/// What the result box shows: the empty text for an empty formula, "input error" when the mass is
/// not positive, else the mass to at most seven significant digits with the given decimal
/// separator. Masses of 10,000,000 or more and below 0.00001 are written with an exponent
/// ("1.234568E+07", "1.00797E-06").
std::string ResultText(std::string_view formula, std::string_view decimalSeparator = ".");

/// What the result box shows for a non-empty formula whose mass is given: "input error" unless
/// it is positive, else the mass written as ResultText writes it.
std::string MassText(float mass, std::string_view decimalSeparator = ".");

/// The number part of ResultText for a positive mass.
std::string FormatMass(float mass, std::string_view decimalSeparator = ".");

/// A finite number of zero or more written by the rules of FormatMass, for values computed in
/// double from a mass (FormatMass of a mass is FormatNumber of its exact double value).
std::string FormatNumber(double value, std::string_view decimalSeparator = ".");

/// Room that WriteNumber and WriteMassText need beside the decimal separator: the longest texts
/// are seven digits and six zeros, or a digit, six digits and an exponent, or "input error".
inline constexpr std::size_t NumberRoom = 24;

/// Writes FormatNumber's text at out, which has room for NumberRoom characters and the
/// separator; gives the end of what it wrote.
char* WriteNumber(char* out, double value, std::string_view decimalSeparator = ".") noexcept;

/// Writes MassText's text at out, as WriteNumber does.
char* WriteMassText(char* out, float mass, std::string_view decimalSeparator = ".") noexcept;

/// Appends FormatNumber's text to text, for callers that build many numbers into one buffer.
void AppendNumber(std::string& text, double value, std::string_view decimalSeparator = ".");

/// Appends MassText's text to text.
void AppendMassText(std::string& text, float mass, std::string_view decimalSeparator = ".");

/// Appends value rounded to the given count of decimals, without exponent or grouping, with the
/// given decimal separator: the isotope pattern's masses and intensities.
void AppendFixed(std::string& text, double value, int decimals,
                 std::string_view decimalSeparator = ".");

} // namespace tessaro::basTestChem
