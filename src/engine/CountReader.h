#pragma once

// The one reader of the numbers in a formula: counts after symbols and closing brackets, leading
// coefficients and the numbers of groups. The evaluator reads every number with it, so the usual
// ones (a few digits, perhaps a short decimal) are converted inline and exactly; only long or
// finely divided numbers go to the library's correctly rounding conversion.

#include "engine/Characters.h"
#include "engine/Evaluator.h"

#include <cstdint>
#include <iterator>
#include <string_view>

namespace tessaro::basTestChem {

/// A number read after a token.
struct CountRead {
    float value = 1.0f;              ///< the number; 1 when no digit stands there, 0 on failure
    int next = 0;                    ///< 1-based position after the number
    Failure failure = Failure::None; ///< SecondComma or NumberOutOfRange when it cannot be read
    int position = 0;                ///< where it failed: the second comma or the first digit
};

namespace detail {

/// Powers of ten that single precision holds exactly.
inline constexpr float ExactPowersOfTen[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f,
                                             1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
/// Integers up to this one are exact in single precision.
inline constexpr std::uint64_t ExactFloatIntegers = std::uint64_t{1} << 24;

/// The number of digits and at most one decimal comma from 1-based position start up to next,
/// rounded correctly to single precision; NumberOutOfRange at start when it is beyond it.
CountRead ConvertDecimal(std::string_view text, int start, int next);

} // namespace detail

/// Reads the number after the token at 1-based position p (0 for a leading coefficient): it
/// starts at p + 1 after a one-character token, at p + 2 after a two-letter symbol, and runs over
/// digits and one decimal comma. A second comma fails with SecondComma at that comma, a number
/// beyond single precision with NumberOutOfRange at its first digit; a value too small for single
/// precision is simply that small.
inline CountRead ReadCount(std::string_view text, int p, bool oneCharToken) noexcept {
    const int n = static_cast<int>(text.size());
    const int start = p + (oneCharToken ? 1 : 2);
    const auto at = [text](int q) {
        return text[static_cast<std::size_t>(q - 1)];
    };
    if (p < 0 || start > n || !IsDigit(at(start)))
        return {1.0f, start};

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
    if (length <= 18 && digits <= detail::ExactFloatIntegers &&
        fraction < static_cast<int>(std::size(detail::ExactPowersOfTen))) {
        // Both operands exact, so the one division rounds the decimal value to nearest.
        return {static_cast<float>(digits) /
                    detail::ExactPowersOfTen[static_cast<std::size_t>(fraction)],
                q};
    }
    return detail::ConvertDecimal(text, start, q);
}

} // namespace tessaro::basTestChem
