#pragma once

// The amount columns of tessaro-mw: --grams G adds the amount in mol of G grams of each formula,
// --moles N the mass in grams of N mol. ReadAmount reads the number of the option, AmountText
// writes a column; CommandLine.cpp calls both.

#include <optional>
#include <string>
#include <string_view>

namespace tessaro {

/// An amount given on the command line, in the unit its option names.
struct Amount {
    enum class Unit { Grams, Moles };
    Unit unit;
    double value;
};

/// The largest amount read: far beyond anything weighed or counted, and small enough that
/// dividing it by any positive single-precision mass, or multiplying it by one, stays finite.
constexpr double MaxAmount = 1e30;

/// The number of --grams or --moles: digits with at most one decimal mark, "." or the locale's
/// decimal separator, and an optional exponent ("1.5E+03"); nothing before or after it. Nothing
/// when it is not such a number from 0 to MaxAmount.
std::optional<double> ReadAmount(std::string_view text, std::string_view decimalSeparator);

/// The column of an amount for a formula of a positive mass: the moles in its grams, or the
/// grams in its moles, written as a mass is written.
std::string AmountText(const Amount& amount, float mass, std::string_view decimalSeparator);

} // namespace tessaro
