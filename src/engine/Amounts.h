#pragma once

// Amounts of a formula: the moles in a mass in grams, or the grams in an amount in moles.
// ReadAmount reads a typed amount and AmountText writes the other one; tessaro-mw's --grams and
// --moles and the calculator's formula details window call both, so both give the same numbers.

#include <optional>
#include <string>
#include <string_view>

namespace tessaro::basTestChem {

/// An amount given on the command line or typed into a field, in the unit it names.
struct Amount {
    enum class Unit { Grams, Moles };
    Unit unit;
    double value;
};

/// The largest amount read: far beyond anything weighed or counted, and small enough that
/// dividing it by any positive single-precision mass, or multiplying it by one, stays finite.
constexpr double MaxAmount = 1e30;

/// The number of --grams or --moles, or of an amount field: digits with at most one decimal mark,
/// "." or the locale's decimal separator, and an optional exponent ("1.5E+03"); nothing before or
/// after it. Nothing when it is not such a number from 0 to MaxAmount.
std::optional<double> ReadAmount(std::string_view text, std::string_view decimalSeparator);

/// The other amount for a formula of a positive mass: the moles in its grams, or the grams in its
/// moles, written as a mass is written (a column of tessaro-mw, the other field of the window).
std::string AmountText(const Amount& amount, float mass, std::string_view decimalSeparator);

} // namespace tessaro::basTestChem
