#pragma once

// The one reader of the numbers in a formula: counts after symbols and closing brackets, leading
// coefficients and the numbers of groups. The evaluator reads every number with it: a missing
// count and a one-digit count inline, a few digits or a short decimal by exact arithmetic out of
// line, and only long or finely divided numbers by the library's correctly rounding conversion.

#include "engine/Characters.h"
#include "engine/Evaluator.h"

#include <cstdint>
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

/// The number that starts with the digit at 1-based position start and goes on with a digit or
/// comma; out of line, the usual one-digit count being read inline.
CountRead ReadNumber(std::string_view text, int start) noexcept;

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
    // Most counts are one digit.
    if (start == n || !IsCountCharacter(at(start + 1)))
        return {static_cast<float>(at(start) - '0'), start + 1};

    return detail::ReadNumber(text, start);
}

} // namespace tessaro::basTestChem
