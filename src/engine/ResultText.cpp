#include "ResultText.h"

#include "Evaluator.h"

#include <cstdio>
#include <cstdlib>

namespace basTestChem {
namespace {

constexpr int SignificantDigits = 7;
// Plain digits from 0.00001 up to 9,999,999; beyond that an exponent keeps the text short.
constexpr int SmallestPlainExponent = -5;
constexpr int LargestPlainExponent = 6;

} // namespace

std::string FormatMass(float mass, std::string_view decimalSeparator) {
    // "%.6e" rounds the exact value of the float to seven significant digits, and its exponent
    // already accounts for a carry such as 9999999.5 -> 1.000000e+07.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.*e", SignificantDigits - 1, static_cast<double>(mass));
    const std::string_view text(buffer);
    const std::size_t e = text.find('e');
    const int exponent = std::atoi(buffer + e + 1);

    std::string digits;
    for (const char c : text.substr(0, e)) {
        if (c >= '0' && c <= '9')
            digits += c;
    }
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string result;
    if (exponent < SmallestPlainExponent || exponent > LargestPlainExponent) {
        result = digits.substr(0, 1);
        if (digits.size() > 1) {
            result += decimalSeparator;
            result += digits.substr(1);
        }
        char tail[16];
        std::snprintf(tail, sizeof tail, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        return result + tail;
    }
    if (exponent < 0) {
        result = "0";
        result += decimalSeparator;
        result.append(static_cast<std::size_t>(-exponent - 1), '0');
        return result + digits;
    }
    const std::size_t whole = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= whole)
        return digits + std::string(whole - digits.size(), '0');
    result = digits.substr(0, whole);
    result += decimalSeparator;
    return result + digits.substr(whole);
}

std::string ResultText(std::string_view formula, std::string_view decimalSeparator) {
    if (formula.empty())
        return {};
    const float mass = CalculateWeight(formula);
    if (!(mass > 0.0f))
        return "input error";
    return FormatMass(mass, decimalSeparator);
}

} // namespace basTestChem
