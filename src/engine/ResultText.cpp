#include "engine/ResultText.h"

#include "engine/Evaluator.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace tessaro::basTestChem {
namespace {

constexpr int SignificantDigits = 7;
// Plain digits from 0.00001 up to 9,999,999; beyond that an exponent keeps the text short.
constexpr int SmallestPlainExponent = -5;
constexpr int LargestPlainExponent = 6;

/// The significant digits of a number, without trailing zeros, and the power of ten of the first.
struct Significand {
    // The seven digits, then zeros, so that eight of them can be read from any digit onward.
    char digits[2 * 8];
    std::size_t count;
    int exponent;
};

// Eight '0' characters, as one word.
constexpr std::uint64_t Zeros = 0x3030303030303030u;

// How many of the seven digits in the low bytes of a word (the first digit in the lowest byte;
// the eighth byte '0') are significant: all but the trailing zeros, and at least one.
std::size_t SignificantCount(std::uint64_t word) noexcept {
    const std::uint64_t values = word ^ Zeros; // a zero byte for each '0'
    return values == 0 ? 1 : 8 - static_cast<std::size_t>(std::countl_zero(values)) / 8;
}

// Puts the digits of a word in place and counts them.
void SetDigits(Significand& significand, std::uint64_t word) noexcept {
    std::memcpy(significand.digits, &word, 8);
    std::memcpy(significand.digits + 8, &Zeros, 8);
    significand.count = SignificantCount(word);
}

// Seven significant digits of the exact value, rounded to nearest: the same text as printf's
// "%.6e", whose exponent already accounts for a carry such as 9999999.5 -> 1.000000e+07.
Significand RoundedByText(double value) {
    char scientific[32];
    const char* const end = std::to_chars(scientific, scientific + sizeof scientific, value,
                                          std::chars_format::scientific, SignificantDigits - 1)
                                .ptr;
    const char* const e = std::find(static_cast<const char*>(scientific), end, 'e');
    char digits[8];
    std::memcpy(digits, &Zeros, 8);
    std::size_t count = 0;
    for (const char* c = scientific; c < e && count < SignificantDigits; ++c) {
        if (*c >= '0' && *c <= '9')
            digits[count++] = *c;
    }
    Significand significand{};
    std::uint64_t word = 0;
    std::memcpy(&word, digits, 8);
    SetDigits(significand, word);
    for (const char* c = e + 2; c < end; ++c)
        significand.exponent = significand.exponent * 10 + (*c - '0');
    if (e + 1 < end && e[1] == '-')
        significand.exponent = -significand.exponent;
    return significand;
}

// The powers of ten that a double holds exactly.
constexpr std::array<double, 23> ExactPowersOfTen{1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                  1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
// "00" to "99", the two digits of each number below 100.
constexpr std::array<char, 200> DigitPairs = [] {
    std::array<char, 200> pairs{};
    for (std::size_t n = 0; n < 100; ++n) {
        pairs[2 * n] = static_cast<char>('0' + n / 10);
        pairs[2 * n + 1] = static_cast<char>('0' + n % 10);
    }
    return pairs;
}();

constexpr double SmallestSeven = 1e6;
constexpr double PastSeven = 1e7;

// The same digits by arithmetic, for the common values: scaled by an exact power of ten into
// [10^6, 10^7), a value is off its exact product by at most half an ulp there (2^-29), so unless
// that leaves it nearly halfway between two integers, the nearer integer is the exact rounding.
// False for zero, far exponents and near-halves, which go through RoundedByText.
bool RoundedByScaling(double value, Significand& significand) {
    // The exponent stays within -15 to 27, so that each scale below is an exact power of ten.
    if (!(value >= 1e-15 && value < 1e28))
        return false;
    const int binaryExponent =
        static_cast<int>((std::bit_cast<std::uint64_t>(value) >> 52) & 0x7ff) - 1023;
    // At most the decimal exponent, and at most one below it: floor(binaryExponent * log10(2)),
    // with log10(2) as 78913 / 2^18, which gives the same floor for every exponent from -1023
    // to 1024 and needs no floating-point floor.
    int exponent = (binaryExponent * 78913) >> 18;
    const auto scale = [&value](int power) {
        return power >= 0 ? value * ExactPowersOfTen[static_cast<std::size_t>(power)]
                          : value / ExactPowersOfTen[static_cast<std::size_t>(-power)];
    };
    double scaled = scale(SignificantDigits - 1 - exponent);
    if (scaled >= PastSeven)
        scaled = scale(SignificantDigits - 1 - ++exponent);
    if (!(scaled >= SmallestSeven && scaled < PastSeven))
        return false;
    // Truncation is the floor here, the value being positive.
    auto digits = static_cast<std::uint32_t>(scaled);
    const double fraction = scaled - digits;
    if (std::abs(fraction - 0.5) < 1e-6)
        return false;
    digits += fraction > 0.5 ? 1u : 0u;
    if (digits == static_cast<std::uint32_t>(PastSeven)) {
        digits = static_cast<std::uint32_t>(SmallestSeven);
        ++exponent;
    }
    // Two digits at a time from a table, in three short chains instead of one of seven divisions,
    // gathered in one word: the first digit in the lowest byte, then '0' in the eighth.
    const std::uint32_t high = digits / 10000; // the first three digits
    const std::uint32_t low = digits % 10000;  // the last four
    const auto pair = [](std::uint32_t n) {
        std::uint16_t two;
        std::memcpy(&two, &DigitPairs[2 * n], 2);
        return std::uint64_t{two};
    };
    const std::uint64_t word = std::uint64_t{'0' + high / 100} | pair(high % 100) << 8 |
                               pair(low / 100) << 24 | pair(low % 100) << 40 |
                               std::uint64_t{'0'} << 56;
    SetDigits(significand, word);
    significand.exponent = exponent;
    return true;
}

} // namespace

std::string FormatMass(float mass, std::string_view decimalSeparator) {
    std::string text;
    AppendNumber(text, static_cast<double>(mass), decimalSeparator);
    return text;
}

char* WriteNumber(char* out, double value, std::string_view decimalSeparator) noexcept {
    // A whole number of one to seven digits, such as most counts, is its own digits.
    if (value >= 1.0 && value < PastSeven) {
        const auto whole = static_cast<std::uint32_t>(value);
        if (static_cast<double>(whole) == value)
            return std::to_chars(out, out + SignificantDigits, whole).ptr;
    }
    Significand significand;
    if (!RoundedByScaling(value, significand))
        significand = RoundedByText(value);
    const std::size_t count = significand.count;
    const int exponent = significand.exponent;
    const char* const digits = significand.digits;
    const auto appendExponent = [exponent](char* at) {
        const int magnitude = exponent < 0 ? -exponent : exponent;
        *at++ = 'E';
        *at++ = exponent < 0 ? '-' : '+';
        if (magnitude < 10)
            *at++ = '0';
        return std::to_chars(at, at + 4, magnitude).ptr;
    };
    const auto separator = [decimalSeparator](char* at) {
        return std::copy(decimalSeparator.begin(), decimalSeparator.end(), at);
    };
    if (exponent < SmallestPlainExponent || exponent > LargestPlainExponent) {
        *out++ = digits[0];
        if (count > 1)
            out = std::copy(digits + 1, digits + count, separator(out));
        return appendExponent(out);
    }
    if (exponent < 0) {
        *out++ = '0';
        out = std::fill_n(separator(out), -exponent - 1, '0');
        return std::copy(digits, digits + count, out);
    }
    // Eight digits are copied at a time, and the room covers what goes beyond the number: the
    // digits after the significant ones are '0', which a whole number shows.
    const std::size_t wholeDigits = static_cast<std::size_t>(exponent) + 1;
    std::memcpy(out, digits, 8);
    out += wholeDigits;
    if (count <= wholeDigits)
        return out;
    out = separator(out);
    std::memcpy(out, digits + wholeDigits, 8);
    return out + (count - wholeDigits);
}

char* WriteMassText(char* out, float mass, std::string_view decimalSeparator) noexcept {
    if (mass > 0.0f)
        return WriteNumber(out, static_cast<double>(mass), decimalSeparator);
    constexpr std::string_view InputError = "input error";
    return std::copy(InputError.begin(), InputError.end(), out);
}

void AppendNumber(std::string& text, double value, std::string_view decimalSeparator) {
    const std::size_t start = text.size();
    text.resize(start + NumberRoom + decimalSeparator.size());
    char* const end = WriteNumber(text.data() + start, value, decimalSeparator);
    text.resize(static_cast<std::size_t>(end - text.data()));
}

std::string FormatNumber(double value, std::string_view decimalSeparator) {
    std::string result;
    AppendNumber(result, value, decimalSeparator);
    return result;
}

void AppendMassText(std::string& text, float mass, std::string_view decimalSeparator) {
    if (!(mass > 0.0f))
        text += "input error";
    else
        AppendNumber(text, static_cast<double>(mass), decimalSeparator);
}

void AppendFixed(std::string& text, double value, int decimals, std::string_view decimalSeparator) {
    // to_chars writes a point whatever the locale; the separator is put in by hand.
    std::array<char, 64> digits{};
    const auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), value,
                                            std::chars_format::fixed, decimals);
    const std::string_view written(
        digits.data(), error == std::errc{} ? static_cast<std::size_t>(end - digits.data()) : 0);
    const std::size_t point = written.find('.');
    if (point == std::string_view::npos) {
        text += written;
        return;
    }
    text += written.substr(0, point);
    text += decimalSeparator;
    text += written.substr(point + 1);
}

std::string MassText(float mass, std::string_view decimalSeparator) {
    std::string text;
    AppendMassText(text, mass, decimalSeparator);
    return text;
}

std::string ResultText(std::string_view formula, std::string_view decimalSeparator) {
    if (formula.empty())
        return {};
    return MassText(CalculateWeight(formula), decimalSeparator);
}

} // namespace tessaro::basTestChem
