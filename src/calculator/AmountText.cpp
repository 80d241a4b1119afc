/*
 * Turns typed grams into moles or typed moles into grams for the details window's amount row,
 * using the engine's reader and formatter with the caller's decimal separator.
 */
#include "calculator/AmountText.h"

namespace tessaro {

QString OtherAmountText(basTestChem::Amount::Unit typed, QStringView typedText, float molarMass,
                        const QString& decimalSeparator) {
    // The negated test also turns away a NaN molar mass, not just zero or negative ones.
    if (!(molarMass > 0.0f))
        return {};
    const std::string separator = decimalSeparator.toStdString();
    const std::optional<double> amount =
        basTestChem::ReadAmount(typedText.trimmed().toString().toStdString(), separator);
    if (!amount)
        return {};
    return QString::fromStdString(basTestChem::AmountText({typed, *amount}, molarMass, separator));
}

} // namespace tessaro
