#include "engine/Amounts.h"

#include "engine/ResultText.h"

#include <charconv>
#include <string>
#include <system_error>

namespace tessaro::basTestChem {

std::optional<double> ReadAmount(std::string_view text, std::string_view decimalSeparator) {
    const bool localMark = !decimalSeparator.empty() && decimalSeparator != ".";
    // The locale's mark, which may be longer than a byte, becomes the "." that from_chars reads.
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (localMark && text.substr(i).starts_with(decimalSeparator)) {
            plain += '.';
            i += decimalSeparator.size() - 1;
        } else {
            plain += text[i];
        }
    }
    // from_chars would also take a sign, "inf" and "nan": an amount opens with a digit or a mark.
    if (plain.empty() || !((plain[0] >= '0' && plain[0] <= '9') || plain[0] == '.'))
        return std::nullopt;
    double value = 0.0;
    const char* const end = plain.data() + plain.size();
    const auto [stop, error] = std::from_chars(plain.data(), end, value);
    if (error != std::errc() || stop != end || !(value <= MaxAmount))
        return std::nullopt;
    return value;
}

std::string AmountText(const Amount& amount, float mass, std::string_view decimalSeparator) {
    // The engine's single-precision mass, widened exactly; the quotient or product is taken in
    // double, so that only the seven digits written round it.
    const double molarMass = static_cast<double>(mass);
    const double value =
        amount.unit == Amount::Unit::Grams ? amount.value / molarMass : amount.value * molarMass;
    return FormatNumber(value, decimalSeparator);
}

} // namespace tessaro::basTestChem
