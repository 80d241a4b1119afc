#include "engine/CountReader.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <locale.h>
#include <string>

namespace tessaro::basTestChem::detail {
namespace {

// strtof rounds correctly; the C locale makes the point the decimal sign whatever the user's.
locale_t CLocale() noexcept {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

} // namespace

CountRead ReadNumber(std::string_view text, int start) noexcept {
    const int n = static_cast<int>(text.size());
    const auto at = [text](int q) {
        return text[static_cast<std::size_t>(q - 1)];
    };
    std::uint64_t digits = 0;
    int length = 0;
    int fraction = -1; // digits after the comma, -1 while there is none
    int q = start;
    for (; q <= n; ++q) {
        const char c = at(q);
        if (IsDigit(c)) {
            if (length < 19)
                digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
            ++length;
            fraction += fraction >= 0;
        } else if (c == ',') {
            if (fraction >= 0)
                return {0.0f, q, Failure::SecondComma, q};
            fraction = 0;
        } else {
            break;
        }
    }
    if (length <= 18 && fraction <= 0) {
        // Exact in 64 bits; the one conversion to float rounds to nearest.
        return {static_cast<float>(digits), q};
    }
    if (length <= 18 && digits <= ExactFloatIntegers &&
        fraction < static_cast<int>(std::size(ExactPowersOfTen))) {
        // Both operands exact, so the one division rounds the decimal value to nearest.
        return {static_cast<float>(digits) / ExactPowersOfTen[static_cast<std::size_t>(fraction)],
                q};
    }
    return ConvertDecimal(text, start, q);
}

CountRead ConvertDecimal(std::string_view text, int start, int next) {
    std::string number(
        text.substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(next - start)));
    for (char& c : number) {
        if (c == ',')
            c = '.';
    }
    const float value = strtof_l(number.c_str(), nullptr, CLocale());
    // Overflow is a failure; a value too small for single precision is simply that small.
    if (std::isinf(value))
        return {0.0f, next, Failure::NumberOutOfRange, start};
    return {value, next};
}

} // namespace tessaro::basTestChem::detail
