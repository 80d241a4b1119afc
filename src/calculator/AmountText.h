#pragma once

// The amount row of the formula details window as plain rules: the number typed into the mass or
// the amount-of-substance field, and the text of the other field from the molar mass.

#include <QString>
#include <QStringView>
#include <optional>

namespace tessaro {

/// The amount field the user typed last; the other one is computed from it.
enum class AmountField { Mass, Moles };

/// The number in a typed amount: digits with at most one decimal separator, "." or the given
/// one, and an optional exponent ("2.5E-3"), spaces around it ignored. Nothing for any other text,
/// for a sign, and for a number beyond single precision.
std::optional<double> ReadAmount(QStringView text, const QString& decimalSeparator);

/// The text of the field not typed: the moles in the grams typed, or the grams in the moles
/// typed, for a molar mass in g/mol taken as the result box shows it (seven significant digits),
/// written as masses are with the given separator. Empty when the typed text is empty or
/// unreadable, when the molar mass is not positive, and when the result is beyond single
/// precision.
QString OtherAmountText(AmountField typed, QStringView typedText, float molarMass,
                        const QString& decimalSeparator);

} // namespace tessaro
