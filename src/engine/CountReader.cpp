#include "engine/CountReader.h"

#include "engine/Characters.h"

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace tessaro::basTestChem {
namespace {

// strtof rounds correctly; the C locale makes the point the decimal sign whatever the user's.
locale_t CLocale() noexcept {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

std::optional<float> ConvertDecimal(const std::string& number) noexcept {
    const float value = strtof_l(number.c_str(), nullptr, CLocale());
    // Overflow is a failure; a value too small for single precision is simply that small.
    if (std::isinf(value))
        return std::nullopt;
    return value;
}

} // namespace

std::optional<float> ReadCount(std::string_view text, int p, bool oneCharToken) noexcept {
    const std::size_t n = text.size();
    const std::size_t start = static_cast<std::size_t>(p) + (oneCharToken ? 1 : 2); // 1-based
    if (p < 0 || start > n || !IsDigit(text[start - 1]))
        return 1.0f;

    std::size_t length = 1;
    std::size_t comma = 0; // 1-based position of the comma, 0 while none was seen
    for (std::size_t q = start + 1; q <= n; ++q, ++length) {
        const char c = text[q - 1];
        if (c == ',') {
            if (comma != 0)
                return -1.0f;
            comma = q;
        } else if (!IsDigit(c)) {
            break;
        }
    }

    const std::string_view digits = text.substr(start - 1, length);
    if (comma == 0 && length <= 18) {
        // Exact in 64 bits; the one conversion to float rounds to nearest.
        std::int64_t whole = 0;
        for (const char c : digits)
            whole = whole * 10 + (c - '0');
        return static_cast<float>(whole);
    }
    std::string number(digits);
    if (comma != 0)
        number[comma - start] = '.';
    return ConvertDecimal(number);
}

} // namespace tessaro::basTestChem
