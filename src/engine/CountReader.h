#pragma once

#include <optional>
#include <string_view>

namespace tessaro::basTestChem {

/// Reads the count after the token at 1-based position p (0 for a leading coefficient): the
/// number starts at p + 1 after a one-character token, at p + 2 after a two-letter symbol.
/// Gives 1 when no digit stands there, -1 when the number holds a second comma (the evaluator
/// fails the formula then), and nothing when the number is beyond single precision. The comma is
/// the decimal sign.
std::optional<float> ReadCount(std::string_view text, int p, bool oneCharToken) noexcept;

} // namespace tessaro::basTestChem
