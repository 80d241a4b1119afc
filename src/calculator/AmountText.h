#pragma once

// The amount row of the formula details window: the text of the field not typed, from the field
// typed, by the engine's amount rules (engine/Amounts.h), which tessaro-mw's --grams and --moles
// follow as well.

#include "engine/Amounts.h"

#include <QString>
#include <QStringView>

namespace tessaro {

/// The text of the field not typed: the moles in the grams typed, or the grams in the moles
/// typed, for a molar mass in g/mol, read and written as ReadAmount and AmountText do with the
/// given separator; spaces around the typed number are ignored. Empty when the typed text is
/// empty or no amount, and when the molar mass is not positive (the formula gives no mass).
QString OtherAmountText(basTestChem::Amount::Unit typed, QStringView typedText, float molarMass,
                        const QString& decimalSeparator);

} // namespace tessaro
