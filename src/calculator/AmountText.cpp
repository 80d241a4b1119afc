#include "calculator/AmountText.h"

#include "engine/ResultText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace tessaro {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Whether the whole text is digits, at most one ".", and an optional exponent of E or e, an
// optional sign and digits; at least one digit before the exponent.
bool IsPlainNumber(const std::string& text) {
    std::size_t i = 0;
    int digits = 0;
    while (i < text.size() && IsDigit(text[i]))
        ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i]))
            ++i, ++digits;
    }
    if (digits == 0)
        return false;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        const std::size_t exponentStart = i;
        while (i < text.size() && IsDigit(text[i]))
            ++i;
        if (i == exponentStart)
            return false;
    }
    return i == text.size();
}

// Whether a value shows in single precision: finite, not above its largest value, and not a
// nonzero value that would show as 0.
bool FitsSingle(double value) {
    return std::isfinite(value) && value <= std::numeric_limits<float>::max() &&
           (value == 0.0 || static_cast<float>(value) != 0.0f);
}

} // namespace

std::optional<double> ReadAmount(QStringView text, const QString& decimalSeparator) {
    QString plain = text.trimmed().toString();
    if (!decimalSeparator.isEmpty() && decimalSeparator != QLatin1String("."))
        plain.replace(decimalSeparator, QLatin1String("."));
    // Anything beyond ASCII is no part of a number; toLatin1 would make it a "?".
    for (const QChar c : plain)
        if (c.unicode() >= 0x80)
            return std::nullopt;
    const std::string ascii = plain.toStdString();
    if (!IsPlainNumber(ascii))
        return std::nullopt;
    double value = 0.0;
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (error != std::errc() || end != ascii.data() + ascii.size() || !FitsSingle(value))
        return std::nullopt;
    return value;
}

QString OtherAmountText(AmountField typed, QStringView typedText, float molarMass,
                        const QString& decimalSeparator) {
    const std::optional<double> amount = ReadAmount(typedText, decimalSeparator);
    if (!amount || !(molarMass > 0.0f))
        return {};
    // The molar mass as shown, to seven digits: a tenth of the mass shown is 0.1 mol, where the
    // single-precision sum behind it might give 0.09999999.
    const std::string shownText = basTestChem::FormatMass(molarMass);
    double shown = 0.0;
    std::from_chars(shownText.data(), shownText.data() + shownText.size(), shown);
    const double other = typed == AmountField::Mass ? *amount / shown : *amount * shown;
    if (!FitsSingle(other))
        return {};
    if (other == 0.0)
        return QStringLiteral("0");
    // Rounded once, from the double: 18.01534 g of a molar mass shown as 18.01534 is 1 mol.
    return QString::fromStdString(basTestChem::FormatMass(other, decimalSeparator.toStdString()));
}

} // namespace tessaro
