#include "engine/ResultText.h"

#include "engine/Evaluator.h"

#include <algorithm>
#include <charconv>

namespace tessaro::basTestChem {
namespace {

constexpr int SignificantDigits = 7;
// Plain digits from 0.00001 up to 9,999,999; beyond that an exponent keeps the text short.
constexpr int SmallestPlainExponent = -5;
constexpr int LargestPlainExponent = 6;

} // namespace

std::string FormatMass(float mass, std::string_view decimalSeparator) {
    return FormatNumber(static_cast<double>(mass), decimalSeparator);
}

std::string FormatNumber(double value, std::string_view decimalSeparator) {
    // Seven significant digits of the exact value, rounded to nearest: the same text as printf's
    // "%.6e", whose exponent already accounts for a carry such as 9999999.5 -> 1.000000e+07.
    char scientific[32];
    const char* const end = std::to_chars(scientific, scientific + sizeof scientific, value,
                                          std::chars_format::scientific, SignificantDigits - 1)
                                .ptr;
    const char* const e = std::find(static_cast<const char*>(scientific), end, 'e');
    char digits[SignificantDigits + 1];
    std::size_t count = 0;
    for (const char* c = scientific; c < e && count < SignificantDigits; ++c) {
        if (*c >= '0' && *c <= '9')
            digits[count++] = *c;
    }
    while (count > 1 && digits[count - 1] == '0')
        --count;
    int exponent = 0;
    for (const char* c = e + 2; c < end; ++c)
        exponent = exponent * 10 + (*c - '0');
    if (e + 1 < end && e[1] == '-')
        exponent = -exponent;

    std::string result;
    result.reserve(count + decimalSeparator.size() + 8);
    const std::string_view all(digits, count);
    if (exponent < SmallestPlainExponent || exponent > LargestPlainExponent) {
        result += all.substr(0, 1);
        if (count > 1) {
            result += decimalSeparator;
            result += all.substr(1);
        }
        const int magnitude = exponent < 0 ? -exponent : exponent;
        result += 'E';
        result += exponent < 0 ? '-' : '+';
        if (magnitude < 10)
            result += '0';
        char tail[8];
        result.append(tail, std::to_chars(tail, tail + sizeof tail, magnitude).ptr);
        return result;
    }
    if (exponent < 0) {
        result += '0';
        result += decimalSeparator;
        result.append(static_cast<std::size_t>(-exponent - 1), '0');
        result += all;
        return result;
    }
    const std::size_t whole = static_cast<std::size_t>(exponent) + 1;
    if (count <= whole) {
        result += all;
        result.append(whole - count, '0');
        return result;
    }
    result += all.substr(0, whole);
    result += decimalSeparator;
    result += all.substr(whole);
    return result;
}

std::string MassText(float mass, std::string_view decimalSeparator) {
    if (!(mass > 0.0f))
        return "input error";
    return FormatMass(mass, decimalSeparator);
}

std::string ResultText(std::string_view formula, std::string_view decimalSeparator) {
    if (formula.empty())
        return {};
    return MassText(CalculateWeight(formula), decimalSeparator);
}

} // namespace tessaro::basTestChem
